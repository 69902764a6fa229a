#pragma once

#include <list>
#include <utility>

// The registry's lists keep the nodes of the items they drop in a spare list and take them again for the
// next items, so a steady battle adds and drops entities, bullets and debris without allocating. A node
// moved either way keeps every other node's iterator, so a walk that has already stepped past the node it
// handles goes on as it did when the node was erased.
namespace nodereuse {

// Appends the value at the end of the list, in a spare node when there is one.
template <class T, class V> T& Append(std::list<T>& list, std::list<T>& spare, V&& value) {
    if (spare.empty()) return list.emplace_back(std::forward<V>(value));
    list.splice(list.end(), spare, spare.begin());
    T& added = list.back();
    added = std::forward<V>(value);
    return added;
}

// Takes the node out of the list, emptied, into the spare list.
template <class T> void Drop(std::list<T>& list, std::list<T>& spare, typename std::list<T>::iterator node) {
    *node = T();
    spare.splice(spare.end(), list, node);
}

// Empties the list into the spare list.
template <class T> void DropAll(std::list<T>& list, std::list<T>& spare) {
    for (T& item : list) item = T();
    spare.splice(spare.end(), list);
}

} // namespace nodereuse
