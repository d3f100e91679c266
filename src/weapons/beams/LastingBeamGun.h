#pragma once
#include "weapons/beams/BeamRecord.h"
#include "weapons/beams/HeldBeamWeapon.h"

namespace weapons::beams {

// A held gun whose beam, once lit, stays out step after step (cannon, ice beam): the beam is
// entered in the match's beam registry for its owner's clashes, and leaves it however it ends
// (dropped, switched off, destroyed), its tip hidden.
class LastingBeamGun : public HeldBeamWeapon, public BeamRecord {
public:
    void removeWeap() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The beam comes out, its sound at `volume`, and is entered in the registry.
    void lightRecordedBeam(float volume);
    // The start of a beam step: false while there is no beam. Else the record restarts at the
    // muzzle (returned in `origin`) and the tracer has this step's common inputs.
    bool beginStep(eng::Vec2& origin);
};

}  // namespace weapons::beams
