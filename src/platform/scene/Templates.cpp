/*
 * Resolves template paths to factories and builds objects from them, using one process-wide
 * library. Find tries registered factories first, then remembered answers from the source, and
 * asks the source last. Instantiate runs the factory on a detached root and attaches the finished
 * tree. Changing a registration or the source drops the remembered answers it could make stale.
 */
#include "platform/scene/Templates.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"

namespace platform {

namespace {

struct Library {
    std::unordered_map<std::string, Templates::Factory> registered;
    std::unordered_map<std::string, Templates::Factory> fromSource;  // empty factory: a remembered miss
    Templates::Source source;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

void Templates::Register(std::string path, Factory factory) {
    Library& library = TheLibrary();
    // Must come before the next line, which moves path away.
    library.fromSource.erase(path);
    library.registered[std::move(path)] = std::move(factory);
}

void Templates::SetSource(Source source) {
    Library& library = TheLibrary();
    library.source = std::move(source);
    library.fromSource.clear();
}

// The pointer leads into the library's maps and is good only until its entry is replaced or
// erased.
const Templates::Factory* Templates::Find(std::string_view path) {
    Library& library = TheLibrary();
    const std::string key(path);
    if (auto it = library.registered.find(key); it != library.registered.end()) return &it->second;
    auto cached = library.fromSource.find(key);
    if (cached == library.fromSource.end()) {
        Factory found = library.source ? library.source(path) : Factory{};
        // An empty factory is stored too, so a miss isn't asked for again.
        cached = library.fromSource.emplace(key, std::move(found)).first;
    }
    return cached->second ? &cached->second : nullptr;
}

bool Templates::Exists(std::string_view path) { return Find(path) != nullptr; }

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    const Factory* factory = Find(path);
    if (factory == nullptr) {
        Log::Error("Template not found: " + std::string(path));
        return nullptr;
    }
    // For "UI/Shop/Button" the last slash is at 7, so the object is named "Button(Clone)"; a path
    // without a slash is used whole.
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto root = GameObject::CreateDetached(std::string(name) + "(Clone)");
    const Factory build = *factory;  // the factory may register templates and move the map
    build(*root);
    return GameObject::Attach(std::move(root), parent);
}

std::vector<std::string> Templates::RegisteredUnder(std::string_view folder) {
    // The added slash keeps "UI/Shop" from matching "UI/Shopping/Row".
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [path, factory] : TheLibrary().registered) {
        if (factory && path.starts_with(prefix)) paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Templates::Clear() {
    Library& library = TheLibrary();
    library.registered.clear();
    library.fromSource.clear();
    library.source = nullptr;
}

}  // namespace platform
