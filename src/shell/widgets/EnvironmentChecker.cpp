/*
 * Decides whether the running build meets a condition on build state, platform, store and service,
 * and shows or hides an object by the answer. A condition comes either from enum numbers in JSON
 * or from enum names, and both readers fill the same four lists. Condition::Check needs all four
 * lists to pass; the component's Check then applies the result to its object and, when there is
 * one, to the toggle.
 */
#include "shell/widgets/EnvironmentChecker.h"

#include <algorithm>
#include <utility>

namespace {

// any_of gives false on an empty range, so the empty case is tested on its own; without it a
// condition that leaves a list out would never pass.
template <class T, class Match> bool Passes(const std::vector<T>& list, Match match) {
    return list.empty() || std::any_of(list.begin(), list.end(), match);
}

// An absent key or a value that is not an array gives an empty list, which puts no restriction on
// the build. Entries that are not integers are skipped.
template <class T> std::vector<T> ReadList(const nlohmann::ordered_json& node, const char* key) {
    std::vector<T> list;
    const auto values = node.find(key);
    if (values == node.end() || !values->is_array()) return list;
    for (const auto& value : *values) {
        if (value.is_number_integer()) list.push_back(static_cast<T>(value.get<int>()));
    }
    return list;
}

// Keeps one entry for each name, known or not. Dropping an unknown name could leave the list
// empty, and an empty list passes on every build: a single unknown name has to become {-1}, not
// {}.
template <class T, size_t N>
std::vector<T> ReadNames(const std::vector<std::string>& names, const std::pair<const char*, T> (&known)[N]) {
    std::vector<T> list;
    for (const std::string& name : names) {
        T value = static_cast<T>(-1);  // matches no build
        for (const auto& entry : known) {
            if (name == entry.first) value = entry.second;
        }
        list.push_back(value);
    }
    return list;
}

// Names are compared whole and by case, and two names may share a value: "Dev" and "Develop" both
// give BuildStateType::Dev.
constexpr std::pair<const char*, BuildStateType> kBuilds[] = {
    {"None", BuildStateType::None}, {"Dev", BuildStateType::Dev}, {"Develop", BuildStateType::Dev},
    {"Real", BuildStateType::Real}};
constexpr std::pair<const char*, PlatformType> kPlatforms[] = {
    {"None", PlatformType::None}, {"Android", PlatformType::Android}, {"iOS", PlatformType::iOS},
    {"Window", PlatformType::Window}, {"Desktop", PlatformType::Window}};
constexpr std::pair<const char*, StoreType> kStores[] = {
    {"None", StoreType::None}, {"GooglePlayStore", StoreType::GooglePlayStore}, {"PortalStore", StoreType::PortalStore},
    {"AppleAppStore", StoreType::AppleAppStore}, {"Steam", StoreType::Steam}};
constexpr std::pair<const char*, ServiceType> kServices[] = {
    {"None", ServiceType::None}, {"Standalone", ServiceType::Standalone}, {"Mobile", ServiceType::Mobile},
    {"Monetization", ServiceType::Monetization}, {"Account", ServiceType::Account},
    {"CloudSave", ServiceType::CloudSave}, {"WebView", ServiceType::WebView}};

}  // namespace

EnvironmentChecker::Condition EnvironmentChecker::Condition::FromNames(const std::vector<std::string>& builds,
                                                                        const std::vector<std::string>& platforms,
                                                                        const std::vector<std::string>& stores,
                                                                        const std::vector<std::string>& services) {
    Condition read;
    read.build = ReadNames(builds, kBuilds);
    read.platform = ReadNames(platforms, kPlatforms);
    read.store = ReadNames(stores, kStores);
    read.service = ReadNames(services, kServices);
    return read;
}

// Example: build {Dev, Real} and store {Steam}, with the other two empty, passes in a Dev or a
// Real build, but only for Steam.
bool EnvironmentChecker::Condition::Check() const {
    return Passes(build, [](BuildStateType t) { return BuildStateTypeCheck::Check(t); }) &&
           Passes(platform, [](PlatformType t) { return PlatformTypeCheck::Check(t); }) &&
           Passes(store, [](StoreType t) { return StoreTypeCheck::Check(t); }) &&
           Passes(service, [](ServiceType t) { return ServiceTypeCheck::Check(t); });
}

EnvironmentChecker::Condition EnvironmentChecker::Condition::FromJson(const nlohmann::ordered_json& node) {
    Condition read;
    if (!node.is_object()) return read;
    read.build = ReadList<BuildStateType>(node, "build");
    read.platform = ReadList<PlatformType>(node, "platform");
    read.store = ReadList<StoreType>(node, "store");
    read.service = ReadList<ServiceType>(node, "service");
    return read;
}

void EnvironmentChecker::Check() {
    const bool passed = condition.Check();
    platform::GameObject& object = GetGameObject();
    // SetActive can lead to OnEnable or OnDisable, which call Check again; acting only on a
    // difference lets that nested call end.
    if (object.ActiveSelf() != passed) object.SetActive(passed);
    if (ToggleComponent* shown = toggle.Get()) shown->SetIsOn(passed);
}
