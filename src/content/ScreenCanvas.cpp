/*
 * Creates a UI canvas with the given name and sorting order and switches on its expand mode before
 * returning it.
 */
#include "content/ScreenCanvas.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace content {

eng::GameObject* createScreenCanvas(const std::string& name, int sortingOrder) {
    eng::GameObject* canvas = eng::ui::UiFactory::CreateCanvas(name, sortingOrder);
    canvas->GetComponent<eng::ui::Canvas>()->setExpand(true);
    return canvas;
}

}  // namespace content
