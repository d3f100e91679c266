#include "engine/ui/SafeArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

void SafeArea::apply() {
    UiModule* ui = UiModule::of(engine());
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!ui || !rt) return;
    Rect area = ui->safeArea();
    Vec2 screen = ui->screenSize();
    if (area == applied_ || screen.x <= 0.f || screen.y <= 0.f) return;
    applied_ = area;
    rt->setAnchors({area.x / screen.x, area.y / screen.y}, {area.xMax() / screen.x, area.yMax() / screen.y});
    rt->setSizeDelta({});
    rt->setAnchoredPosition({});
}

}  // namespace eng::ui
