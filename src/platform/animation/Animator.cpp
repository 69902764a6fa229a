#include "platform/animation/Animator.h"

#include <cmath>
#include <variant>

#include "platform/Log.h"
#include "platform/animation/AnimatorController.h"

namespace platform {

struct Animator::Parameter {
    std::string name;
    std::variant<bool, float, int> value;
    bool trigger = false;
};

struct Animator::LayerState {
    int state = -1;
    float time = 0.0f;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetParameters();
    ResetLayers();
}

void Animator::ResetLayers() {
    layers_.clear();
    if (!controller_) return;
    for (const auto& layer : controller_->layers) {
        layers_.push_back({layer.states.empty() ? -1 : layer.defaultState, 0.0f});
    }
}

void Animator::ResetParameters() { parameters_.clear(); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) return;
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const AnimatorLayer& data = controller_->layers[i];
        const int index = data.FindState(state);
        if (index < 0) continue;
        LayerState& current = layers_[i];
        const bool keep = std::isinf(normalizedTime) && normalizedTime < 0 && current.state == index;
        if (!keep) current.time = std::isfinite(normalizedTime) ? normalizedTime * data.states[index].length : 0.0f;
        current.state = index;
        return;
    }
    Log::Warning("Animator.Play: state '" + std::string(state) + "' could not be found");
}

bool Animator::HasState(int layer, std::string_view state) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return false;
    return controller_->layers[layer].FindState(state) >= 0;
}

void Animator::Rebind() {
    ResetParameters();
    ResetLayers();
}

void Animator::SetSpeed(float speed) { speed_ = speed; }

Animator::Parameter* Animator::FindParameter(std::string_view name) {
    for (auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    return const_cast<Animator*>(this)->FindParameter(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name)) p->value = value;
    else parameters_.push_back({std::string(name), value, false});
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && std::holds_alternative<bool>(p->value) && std::get<bool>(p->value);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name)) p->value = value;
    else parameters_.push_back({std::string(name), value, false});
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && std::holds_alternative<float>(p->value) ? std::get<float>(p->value) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = FindParameter(name)) p->value = value;
    else parameters_.push_back({std::string(name), value, false});
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && std::holds_alternative<int>(p->value) ? std::get<int>(p->value) : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name)) p->value = true;
    else parameters_.push_back({std::string(name), true, true});
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name)) p->value = false;
}

bool Animator::GetTrigger(std::string_view name) const { return GetBool(name); }

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::CurrentStateName(int layer) const {
    if (!controller_ || layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return {};
    return controller_->layers[layer].states[layers_[layer].state].name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    if (!controller_ || layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return 0.0f;
    const float length = controller_->layers[layer].states[layers_[layer].state].length;
    return length > 0.0f ? layers_[layer].time / length : 0.0f;
}

}  // namespace platform
