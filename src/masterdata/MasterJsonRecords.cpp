// Decoding of the JSON texts that master data carries into their records. Keys are the field
// names; absent keys keep the field's default and unknown keys are ignored, but a key holding a
// value of the wrong kind makes the whole text unreadable.
#include "masterdata/ElementInfo.h"
#include "masterdata/ItemFunctionData.h"
#include "masterdata/SkillFunctionData.h"
#include "masterdata/SkillIdData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

using nlohmann::json;

class FieldReader {
public:
    explicit FieldReader(const json& object) : object_(object) {}

    bool Ok() const { return ok_; }

    void Int(const char* key, int& out) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_number_integer()) {
            const auto n = value->get<long long>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(n);
                return;
            }
        } else if (value->is_number_float()) {
            const double d = value->get<double>();
            if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(d);
                return;
            }
        }
        ok_ = false;
    }

    void Float(const char* key, float& out) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_number()) {
            out = value->get<float>();
        } else {
            ok_ = false;
        }
    }

    void Bool(const char* key, bool& out) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_boolean()) {
            out = value->get<bool>();
        } else {
            ok_ = false;
        }
    }

    void String(const char* key, std::optional<std::string>& out) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_string()) {
            out = value->get<std::string>();
        } else if (value->is_null()) {
            out.reset();
        } else {
            ok_ = false;
        }
    }

    template <class Enum> void EnumValue(const char* key, Enum& out) {
        int number = static_cast<int>(out);
        Int(key, number);
        out = static_cast<Enum>(number);
    }

private:
    const json* Find(const char* key) const {
        auto it = object_.find(key);
        return it != object_.end() ? &*it : nullptr;
    }

    const json& object_;
    bool ok_ = true;
};

std::optional<json> ParseObject(std::string_view text) {
    json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

bool ReadElement(const json& object, ElementInfo& element) {
    if (!object.is_object()) return false;
    FieldReader reader(object);
    reader.EnumValue("type", element.type);
    reader.String("id", element.id);
    reader.Int("amount", element.amount);
    reader.Int("level", element.level);
    reader.Bool("isShield", element.isShield);
    return reader.Ok();
}

} // namespace

std::optional<std::vector<ElementInfo>> ElementInfo::ListFromJson(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::vector<ElementInfo>();
    json parsed = json::parse(text->begin(), text->end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    std::vector<ElementInfo> elements;
    elements.reserve(parsed.size());
    for (const json& object : parsed) {
        ElementInfo element;
        if (!ReadElement(object, element)) return std::nullopt;
        elements.push_back(std::move(element));
    }
    return elements;
}

std::optional<SkillIdData> SkillIdData::FromJson(std::string_view text) {
    std::optional<json> object = ParseObject(text);
    if (!object) return std::nullopt;
    SkillIdData data;
    FieldReader reader(*object);
    reader.String("id", data.id);
    if (!reader.Ok()) return std::nullopt;
    return data;
}

std::optional<ItemFunctionData> ItemFunctionData::FromJson(std::string_view text) {
    std::optional<json> object = ParseObject(text);
    if (!object) return std::nullopt;
    ItemFunctionData data;
    FieldReader reader(*object);
    reader.String("id", data.id);
    reader.Int("size", data.size);
    reader.Int("dmg", data.dmg);
    reader.Float("stun", data.stun);
    reader.Int("value", data.value);
    reader.Int("duration", data.duration);
    reader.Float("noRecover", data.noRecover);
    reader.Int("defDown", data.defDown);
    reader.Float("defDownTime", data.defDownTime);
    reader.Int("hp", data.hp);
    reader.Int("def", data.def);
    if (!reader.Ok()) return std::nullopt;
    return data;
}

std::optional<SkillFunctionData> SkillFunctionData::FromJson(std::string_view text) {
    std::optional<json> object = ParseObject(text);
    if (!object) return std::nullopt;
    SkillFunctionData data;
    FieldReader reader(*object);
    reader.Int("sizeX", data.sizeX);
    reader.Int("sizeY", data.sizeY);
    reader.Int("subSizeX", data.subSizeX);
    reader.Int("subSizeY", data.subSizeY);
    reader.String("bt", data.bt);
    reader.String("bt2", data.bt2);
    reader.Int("count", data.count);
    reader.Float("period", data.period);
    reader.Bool("random", data.random);
    reader.Bool("adjust", data.adjust);
    reader.Int("dmg", data.dmg);
    reader.Int("recover", data.recover);
    reader.EnumValue("attType", data.attType);
    reader.String("ef", data.ef);
    reader.String("mg", data.mg);
    reader.String("bd", data.bd);
    reader.Int("shield", data.shield);
    reader.Int("att", data.att);
    reader.Int("attRatio", data.attRatio);
    reader.Int("pen", data.pen);
    reader.Int("penRatio", data.penRatio);
    reader.Int("def", data.def);
    reader.Int("defRatio", data.defRatio);
    reader.Int("delay", data.delay);
    reader.Int("delayRatio", data.delayRatio);
    reader.Int("range", data.range);
    reader.Int("rangeRatio", data.rangeRatio);
    reader.Int("move", data.move);
    reader.Int("moveRatio", data.moveRatio);
    reader.Int("hpRecover", data.hpRecover);
    reader.Float("duration", data.duration);
    if (!reader.Ok()) return std::nullopt;
    return data;
}
