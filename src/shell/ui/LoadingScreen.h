#pragma once

#include <set>

#include "foundation/SpriteAnimation.h"
#include "foundation/UITransitionComponent.h"
#include "platform/math/Random.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// The one loading overlay of the process. Requests nest: each Open gives a handle, and the overlay stays
// up until every handle has been closed; closing a handle twice, or one that was never given, does
// nothing, so a caller that closes without opening cannot lower another's overlay. The spinner shows once
// the overlay has been up for indicatorTime, and each rise shows the next set of loading pictures.
class LoadingScreen : public OrvAsset::CanvasTransitionComponent {
public:
    using Request = int;

    // Authored.
    int loadingSpriteCount = 6;
    platform::Ref<platform::Image> blocker;
    platform::Ref<OrvAsset::UITransitionComponent> indicator;
    float indicatorTime = 1.0f;
    platform::Ref<OrvAsset::UISpriteAnimation> spriteAnimation;

    // The overlay is the interface manager's; without one nothing shows and the handle is still counted.
    static Request Open(bool showIndicatorImmediately, bool blockInteractionInTransparent);
    static void Close(Request request);
    static bool IsShown();
    static int OpenCount();
    static void ResetForTests();

    int SpriteNumber() const { return spriteNumber_; }

protected:
    void Update() override;
    void OnBeginShow() override;

private:
    void Raise(bool showIndicatorImmediately, bool block);
    void Nest(bool showIndicatorImmediately, bool block);
    void Lower(bool sameFrame);

    float time_ = 0.0f;
    int spriteNumber_ = 0;
};
