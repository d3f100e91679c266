#pragma once
#include "core/AskSpriteKind.h"
#include "core/CharIconKind.h"
#include "core/WeaponId.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::ui {
class Image;
}

namespace core {

// Next to an image: asks the matching loader for its sprite while shown, gives it back when
// hidden.
class askSprite : public eng::Component {
public:
    // The image to fill (the one on this object when left empty).
    eng::Ref<eng::ui::Image> im;
    AskSpriteKind typeSprite = AskSpriteKind::weaponSkin;
    WeaponId skinToAdd = WeaponId::missile;
    CharIconKind charIconToAdd = CharIconKind::Random;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Asks the loader; false when it does not exist (yet).
    bool ask();
    bool asked_ = false;
};

}  // namespace core
