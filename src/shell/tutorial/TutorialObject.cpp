/*
 * Files a scene object under its key in Tutorial's registry and passes that key to the running
 * tutorial when the object is used.
 */
#include "shell/tutorial/TutorialObject.h"

#include "platform/scene/GameObject.h"
#include "shell/tutorial/Tutorial.h"

void TutorialObject::Register(const std::string& newKey) {
    if (newKey.empty()) return;
    key = newKey;
    Tutorial::AddObject(key, &GetGameObject());
}

void TutorialObject::OnEvent() {
    if (!Tutorial::IsTutorial()) return;
    if (Tutorial* tutorial = Tutorial::ActiveTutorial()) tutorial->Event(key);
}

// TutorialStep::Activate relies on true here meaning that OtherTarget() is non-null.
bool TutorialObject::ActivateOtherTarget() {
    platform::GameObject* other = otherTarget.Get();
    if (other == nullptr) return false;
    other->SetActive(true);
    return true;
}
