/*
 * Keeps a sprite and its local place on the side its fighter faces. Start stores the original
 * place and picks a first side from the world x, then sets two timers. findPart is due at 0.1 s,
 * ahead of the first updateFacing at 0.2 s, which does nothing without a part.
 */
#include "body/AbsVisual.h"

#include <string>

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

void AbsVisual::Start() {
    sp = GetComponent<eng::render::SpriteRenderer>();
    originPos = transform().localPosition();
    face(transform().position().x < 0.f);
    Invoke(BodySettings::CallFindPart, FindPartDelay, [this] { findPart(); });
    InvokeRepeating(BodySettings::CallUpdateFacing, FacingDelay, FacingPeriod, [this] { updateFacing(); });
}

void AbsVisual::findPart() { pr = GetComponentInParent<partRobot>(); }

void AbsVisual::face(bool right) {
    // Worked out from the stored place, so repeated calls do not flip it back.
    transform().setLocalPosition(right ? originPos : eng::Vec2{-originPos.x, originPos.y});
    if (eng::render::SpriteRenderer* s = sp.get()) s->setFlipX(!right);
}

void AbsVisual::updateFacing() {
    partRobot* part = pr.get();
    if (!part) return;
    if (part->blocActive < 1) {
        CancelInvoke();
        setEnabled(false);
        gameObject().SetActive(false);
        return;
    }
    core::ROBOTCONT_CLASS* fighter = part->rc.get();
    if (!fighter) return;
    const float x = fighter->getDirPower().x;
    if (x > 0.f) face(true);
    else if (x < 0.f) face(false);
}

}  // namespace body
