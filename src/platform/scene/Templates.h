#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Transform;

// Object templates by path. A template is a factory that fills a fresh root object with its
// components and children; Instantiate builds it outside every scene and only then attaches it, so
// the components wake with the whole tree in place. Interface elements follow the path
// "UI/" + folder + "/" + name.
class Templates {
public:
    using Factory = std::function<void(GameObject& root)>;
    // Finds templates that were not registered in code (authored content); an empty factory when
    // the path has none.
    using Source = std::function<Factory(std::string_view path)>;

    static void Register(std::string path, Factory factory);
    static void SetSource(Source source);
    // Both hits and misses are remembered, so the source is asked once per path.
    static bool Exists(std::string_view path);
    // The new object, named after the last segment of the path plus "(Clone)", under parent or at
    // the root of the active scene; null, with a logged error, when the path has no template.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // The registered paths under a folder ("folder/..."), sorted; the source's own are not listed.
    static std::vector<std::string> RegisteredUnder(std::string_view folder);
    static void Clear();

    static std::string UiPath(std::string_view folder, std::string_view name) {
        return "UI/" + std::string(folder) + "/" + std::string(name);
    }

private:
    static const Factory* Find(std::string_view path);
};

}  // namespace platform
