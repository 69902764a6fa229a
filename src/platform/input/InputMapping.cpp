/*
 * Turns JSON text into actions, back keys and key labels, and tells whether an action is pressed
 * by testing its keys against Input's current frame. Loading goes in stages: the JSON fills a
 * MappingRecord of plain strings, Convert checks it and resolves the key names into a local
 * Mapping, and only a complete one replaces the shared one in Current(). A failed load therefore
 * leaves the old mapping whole. Pointers, references and views handed out lead into the shared
 * mapping, so do not keep them across a Load, LoadText or Clear.
 */
#include "platform/input/InputMapping.h"

#include <map>
#include <set>
#include <string>

#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/scene/Singleton.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

struct ActionRecord {
    int id = 0;
    std::string name;
    std::vector<std::string> keys;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("id", &ActionRecord::id), JsonField("name", &ActionRecord::name),
                               JsonField("keys", &ActionRecord::keys));
    }
};

struct MappingRecord {
    std::vector<std::string> back{"Escape"};
    std::vector<ActionRecord> actions;
    std::map<std::string, std::string> labels;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("back", &MappingRecord::back),
                               JsonField("actions", &MappingRecord::actions),
                               JsonField("labels", &MappingRecord::labels));
    }
};

struct Mapping {
    std::vector<InputMapping::Action> actions;
    std::vector<KeyCode> back{KeyCode::Escape};
    std::map<KeyCode, std::string> labels;
};

Mapping& Current() { return Singleton<Mapping>::Instance(); }

// Appends to keys in the order of names and stops at the first unknown one, leaving those before
// it in place; the caller has to drop the half-filled result. With where as "actions[2].keys" and
// a bad second name, the error starts with "actions[2].keys[1]".
bool ReadKeys(const std::vector<std::string>& names, const std::string& where, std::vector<KeyCode>& keys,
              std::string& error) {
    for (size_t i = 0; i < names.size(); ++i) {
        const auto key = KeyCodes::FromName(names[i]);
        if (!key) {
            error = where + "[" + std::to_string(i) + "]: unknown key '" + names[i] + "'";
            return false;
        }
        keys.push_back(*key);
    }
    return true;
}

bool Convert(const MappingRecord& record, Mapping& mapping, std::string& error) {
    if (!ReadKeys(record.back, "back", mapping.back, error)) return false;
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t i = 0; i < record.actions.size(); ++i) {
        const ActionRecord& a = record.actions[i];
        const std::string where = "actions[" + std::to_string(i) + "]";
        if (a.name.empty()) {
            error = where + ".name: empty";
            return false;
        }
        // insert reports false in second for a value already present, so the later of two equal
        // ids is the one named: ids 105, 106, 105 fail at actions[2].
        if (!ids.insert(a.id).second) {
            error = where + ".id: " + std::to_string(a.id) + " is used twice";
            return false;
        }
        if (!names.insert(a.name).second) {
            error = where + ".name: '" + a.name + "' is used twice";
            return false;
        }
        InputMapping::Action action{a.id, a.name, {}};
        if (!ReadKeys(a.keys, where + ".keys", action.keys, error)) return false;
        mapping.actions.push_back(std::move(action));
    }
    for (const auto& [name, label] : record.labels) {
        const auto key = KeyCodes::FromName(name);
        if (!key) {
            error = "labels." + name + ": unknown key";
            return false;
        }
        mapping.labels[*key] = label;
    }
    return true;
}

// One key that passes is enough. With UpArrow and W on an action and both held, letting go of W
// makes GetButtonUp true while GetButton stays true. A null action, from a Find that matched
// nothing, counts as not pressed.
template <class Test> bool AnyKey(const InputMapping::Action* action, Test test) {
    if (action == nullptr) return false;
    for (KeyCode key : action->keys) {
        if (test(key)) return true;
    }
    return false;
}

}  // namespace

bool InputMapping::LoadText(std::string_view json, std::string* error) {
    MappingRecord record;
    std::string reason;
    Mapping mapping;
    // ReadKeys appends, so the Escape that a fresh Mapping starts with has to go first; otherwise
    // it would stay a back key beside the ones the text names.
    mapping.back.clear();
    if (!TryFromJsonText(json, record, &reason) || !Convert(record, mapping, reason)) {
        if (error) *error = reason;
        return false;
    }
    Current() = std::move(mapping);
    return true;
}

bool InputMapping::Load(std::string_view path) {
    const std::string file = Storage::ApplicationDataPath() + "/" + std::string(path) + ".json";
    const auto bytes = Storage::ReadFile(file);
    if (!bytes) {
        Log::Warning("input mapping " + file + " not found: no actions are mapped");
        return false;
    }
    std::string error;
    // The view borrows from bytes, which lives until Load returns, and carries its size, so the
    // file needs no terminating zero.
    if (!LoadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error)) {
        Log::Error("input mapping " + file + ": " + error);
        return false;
    }
    return true;
}

void InputMapping::Clear() { Current() = Mapping{}; }

const std::vector<InputMapping::Action>& InputMapping::Actions() { return Current().actions; }

const InputMapping::Action* InputMapping::Find(int id) {
    // A linear search in authored order; Convert refuses duplicate ids, so at most one action
    // matches.
    for (const Action& a : Current().actions) {
        if (a.id == id) return &a;
    }
    return nullptr;
}

const InputMapping::Action* InputMapping::Find(std::string_view name) {
    for (const Action& a : Current().actions) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::string_view InputMapping::ActionName(int id) {
    const Action* action = Find(id);
    return action ? std::string_view(action->name) : std::string_view();
}

const std::vector<KeyCode>& InputMapping::BackKeys() { return Current().back; }

std::string_view InputMapping::KeyLabel(KeyCode key) {
    const auto& labels = Current().labels;
    const auto found = labels.find(key);
    return found != labels.end() ? std::string_view(found->second) : KeyCodes::Name(key);
}

bool InputMapping::GetButton(int id) { return AnyKey(Find(id), Input::GetKey); }
bool InputMapping::GetButtonDown(int id) { return AnyKey(Find(id), Input::GetKeyDown); }
bool InputMapping::GetButtonUp(int id) { return AnyKey(Find(id), Input::GetKeyUp); }
bool InputMapping::GetButton(std::string_view name) { return AnyKey(Find(name), Input::GetKey); }
bool InputMapping::GetButtonDown(std::string_view name) { return AnyKey(Find(name), Input::GetKeyDown); }

}  // namespace platform
