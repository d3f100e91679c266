/*
 * Expresses the safe area as fractions of the screen, which the panel takes as anchors.
 */
#include "menus/SafeAreaFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace menus {

void SafeAreaFitter::Awake() {
    const eng::ui::UiModule* ui = eng::ui::UiModule::of(engine());
    eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(gameObject());
    if (!ui || !rt) return;
    const eng::Vec2 screen = ui->screenSize();
    if (screen.x <= 0.f || screen.y <= 0.f) return;
    const eng::ui::Rect area = ui->safeArea();
    // On a 2000 by 1000 screen, an area at x 100, 1800 wide and full height, gives (0.05, 0) to
    // (0.95, 1).
    rt->setAnchors({area.x / screen.x, area.y / screen.y},
                   {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

}  // namespace menus
