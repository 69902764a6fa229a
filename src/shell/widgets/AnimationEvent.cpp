/*
 * Passes calls from animation clips on to another object, to the sound manager or to the music.
 * The two message methods share Relay and differ only in the sender they hand over: none, or this
 * component's own object.
 */
#include "shell/widgets/AnimationEvent.h"

#include "platform/animation/AnimationEvents.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "shell/sound/GlobalSoundManager.h"

// The static initialiser runs once, when the first instance is constructed, so later instances do
// not register the methods again. The comma operator drops the registration's result and leaves
// true to store.
AnimationEvent::AnimationEvent() {
    static const bool registered = (platform::AnimationEvents::Register<AnimationEvent>()
                                        .Method("OnEvent", &AnimationEvent::OnEvent)
                                        .Method("OnEventWithObject", &AnimationEvent::OnEventWithObject)
                                        .Method("OnSound", &AnimationEvent::OnSound)
                                        .Method("OnBGM", &AnimationEvent::OnBGM),
                                    true);
    (void)registered;
}

void AnimationEvent::Relay(const std::string& name, platform::GameObject* sender) {
    platform::Component* receiver = target.Get();
    // An unset target is skipped silently; only a target whose object does not handle the name is
    // logged.
    if (receiver == nullptr) return;
    platform::GameObject& object = receiver->GetGameObject();
    platform::AnimationEventArguments arguments;
    arguments.objectParameter = sender;
    // Send's result is taken as the number of receivers reached, so zero means that nothing
    // answered to the name.
    if (platform::AnimationEvents::Send(object, name, arguments) == 0) {
        platform::Log::Error("AnimationEvent '" + name + "' of '" + GetGameObject().Name() + "' has no receiver on '" +
                             object.Name() + "'");
    }
}

void AnimationEvent::OnEvent(const std::string& name) { Relay(name, nullptr); }

void AnimationEvent::OnEventWithObject(const std::string& name) { Relay(name, &GetGameObject()); }

void AnimationEvent::OnSound(const std::string& key) { GlobalSoundManager::Instance()->Play(key, false); }

void AnimationEvent::OnBGM(const std::string& key) {
    GlobalSoundManager* sound = GlobalSoundManager::Instance();
    if (key.empty()) {
        sound->StopBGM();
    } else {
        sound->PlayBGM(key);
    }
}
