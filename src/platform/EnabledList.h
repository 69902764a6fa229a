#pragma once

#include <algorithm>
#include <vector>

namespace platform {

// The components of one kind that are enabled on active objects, in the order they became so: a
// component adds itself in OnEnable and removes itself in OnDisable. The back ends walk these lists
// instead of the whole hierarchy.
template <class T> class EnabledList {
public:
    static const std::vector<T*>& Items() { return List(); }
    static void Add(T* item) { List().push_back(item); }
    static void Remove(T* item) { std::erase(List(), item); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace platform
