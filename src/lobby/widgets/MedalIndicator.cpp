/*
 * Writes a medal's count and anchors its mark along the parent's width.
 */
#include "lobby/widgets/MedalIndicator.h"

#include "platform/records/TextFormat.h"

void MedalIndicator::SetCount(int count, int max) {
    if (platform::Text* text = textCount.Get()) text->SetText(platform::Format("{0}", {count}));
    if (isFixed) return;
    // Count 3 of 10 gives 0.3; the test also avoids dividing by zero.
    SetPosition(max >= 1 ? static_cast<float>(count) / static_cast<float>(max) : 1.0f);
}

void MedalIndicator::SetPosition(float x) {
    platform::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({x, 0.0f});
    rect->SetAnchorMax({x, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}
