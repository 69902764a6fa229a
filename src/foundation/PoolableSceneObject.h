#pragma once

#include "foundation/Poolable.h"
#include "platform/scene/Component.h"

// A pooled scene object that is simply shown while in use (landing markers, shield and fusion effects):
// its owner marks it busy when it hands it out and free when it takes it back.
class PoolableSceneObject : public platform::Component, public OrvAsset::Poolable {
public:
    bool IsUsing() const override { return isUsing; }
    void SetUsing(bool value) { isUsing = value; }

private:
    bool isUsing = false;
};
