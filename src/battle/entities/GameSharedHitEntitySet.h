#pragma once

#include "foundation/Poolable.h"
#include "foundation/SortedIdSet.h"

class GameEntity;

// Lets the bullets or magics of one volley hit each entity once between them. Pooled; in use while any
// holder is assigned.
class GameSharedHitEntitySet : public OrvAsset::Poolable {
public:
    // True the first time an entity is seen; false for a missing or invalid entity and for one already hit.
    bool Check(const GameEntity* entity);
    void Assign(int holderId) { shareMap.Insert(holderId); }
    void Release(int holderId) { shareMap.Erase(holderId); }
    void Clear() {
        shareMap.Clear();
        checkMap.Clear();
    }

    bool IsUsing() const override { return !shareMap.Empty(); }

private:
    OrvAsset::SortedIdSet shareMap;
    OrvAsset::SortedIdSet checkMap;
};
