/*
 * Sets the image's alpha hit threshold once in Start and does nothing without an image.
 */
#include "shell/widgets/RaycastConfigurator.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void RaycastConfigurator::Start() {
    if (auto* image = GetGameObject().GetComponent<platform::Image>())
        image->SetAlphaHitTestMinimumThreshold(ALPHA_HIT_THRESHOLD);
}
