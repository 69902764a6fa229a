#pragma once

#include "foundation/Poolable.h"

#include <set>

class GameEntity;

// Lets the bullets or magics of one volley hit each entity once between them. Pooled; in use while any
// holder is assigned.
class GameSharedHitEntitySet : public OrvAsset::Poolable {
public:
    // True the first time an entity is seen; false for a missing or invalid entity and for one already hit.
    bool Check(const GameEntity* entity);
    void Assign(int holderId) { shareMap.insert(holderId); }
    void Release(int holderId) { shareMap.erase(holderId); }
    void Clear() {
        shareMap.clear();
        checkMap.clear();
    }

    bool IsUsing() const override { return !shareMap.empty(); }

private:
    std::set<int> shareMap;
    std::set<int> checkMap;
};
