/*
 * Shows a window of planets that slides along the reward track as rewards are taken, and grants
 * the reward of the middle one. The components only raise events; the panel subscribes to them,
 * finds the planet by contents type and number, and either passes its rewards back for display or
 * claims them from the player data. Set chooses the track and Refresh rebuilds the window from
 * master and player data. Entering the lobby resets the type to None, after which Refresh yields
 * no planets until Set is called again.
 */
#include "lobby/widgets/ClearRewardPanel.h"

#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ElementComponent.h"

namespace {

void Activate(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.Get()) o->SetActive(on);
}

// Other contents types have no track: for them Refresh stops with an empty list and GerRewards
// returns false.
bool HasTrack(MasterPlayContentsType type) {
    return type == MasterPlayContentsType::Main || type == MasterPlayContentsType::Sub;
}

}  // namespace

// Turns on the one root that matches the state and closes any open information without a
// transition, since the component may now stand for another planet.
void ClearRewardComponent::Set(int number, StateType state) {
    state_ = state;
    number_ = number;
    Activate(rootNotReceived, state == StateType::NotReceived);
    Activate(rootReceivable, state == StateType::Receivable);
    Activate(rootReceived, state == StateType::Received);
    if (platform::Text* text = textNumber.Get()) text->SetText(platform::Format("{0}", number));
    if (auto* panel = infoPanel.Get()) panel->HideImmediately();
    if (auto* dim = overlay.Get()) dim->HideImmediately();
}

void ClearRewardComponent::ShowInfo(const std::vector<ElementInfo>& rewards) {
    if (ElementPanel* panel = elementPanel.Get()) {
        panel->Set(rewards);
        // Dropping the old subscriptions first keeps a single handler per element when the
        // information is opened again. Opening an element's own information then closes this
        // panel.
        elementClicks_.clear();
        platform::Ref<ClearRewardComponent> self(this);
        panel->ForEach([&](ElementComponent& element) {
            elementClicks_.push_back(element.OnOpenInformation().Subscribe([self](ElementComponent&) {
                if (ClearRewardComponent* c = self.Get()) c->OnClickHideInfo();
            }));
        });
    }
    if (auto* panel = infoPanel.Get()) panel->Show();
    if (auto* dim = overlay.Get()) dim->Show();
}

void ClearRewardComponent::OnClickInfo() {
    // The event comes first: the panel's handler answers it by calling ShowInfo. The flag then
    // keeps a second click from registering the listener twice.
    onInfo.Invoke(this);
    if (listening_) return;
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) {
        manager->RegisterBackKeyListener(this);
        listening_ = true;
    }
}

void ClearRewardComponent::OnClickHideInfo() {
    if (auto* panel = infoPanel.Get()) panel->Hide();
    if (auto* dim = overlay.Get()) dim->Hide();
    // Unregisters only what OnClickInfo registered, so calling this with the information already
    // closed leaves the manager alone.
    if (!listening_) return;
    listening_ = false;
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->UnregisterBackKeyListener(this);
}

bool ClearRewardComponent::OnBackKey() {
    OnClickHideInfo();
    return true;
}

// The manager was given a plain pointer to this component, so one destroyed with its information
// open has to withdraw it here.
void ClearRewardComponent::OnDestroy() {
    if (listening_) {
        if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->UnregisterBackKeyListener(this);
        listening_ = false;
    }
}

// Runs once, from Set or Refresh, whichever comes first. The components have to be assigned by
// then, as later ones would get no handlers.
void ClearRewardPanel::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    platform::Ref<ClearRewardPanel> self(this);
    for (const auto& entry : components) {
        ClearRewardComponent* component = entry.Get();
        if (component == nullptr) continue;
        subscriptions.push_back(component->OnReceive().Subscribe([self](ClearRewardComponent* c) {
            if (ClearRewardPanel* panel = self.Get()) panel->OnReceive(c);
        }));
        subscriptions.push_back(component->OnInfo().Subscribe([self](ClearRewardComponent* c) {
            if (ClearRewardPanel* panel = self.Get()) panel->OnInfo(c);
        }));
    }
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) {
        subscriptions.push_back(manager->OnLobbyEntered().Subscribe([self] {
            if (ClearRewardPanel* panel = self.Get()) panel->CleanUp();
        }));
    }
}

void ClearRewardPanel::Set(MasterPlayContentsType type) {
    contentsType = type;
    Initialize();
    Refresh();
}

void ClearRewardPanel::Refresh() {
    Initialize();
    clearInfos.clear();
    if (!HasTrack(contentsType)) return;
    const UserData* player = UserData::Data();
    int received = 0;
    if (const auto& planets = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *planets) {
            // Planets that aren't open take no place in the track, so the indexes below count open
            // planets of this type only.
            if (!planet.IsOpen() || planet.ContentsType() != contentsType) continue;
            const std::string id = planet.Id().value_or("");
            const UserData::PlanetInfo record = player != nullptr ? player->GetPlanetInfo(id) : UserData::PlanetInfo{};
            PlanetInfo info{id, planet.Number(), record.nc >= planet.TotalStageCount(), record.cr};
            received += info.isReceived ? 1 : 0;
            clearInfos.push_back(std::move(info));
        }
    }
    const int n = static_cast<int>(clearInfos.size());
    // The number of received rewards serves as the index of the next one, held at the last planet.
    // With 5 planets and 2 received, middle is 2 and three components show indexes 1 to 3. With
    // all 5 received it is 4, showing 3 and 4 and hiding the third component. With no planets it
    // is -1 and the range check hides all three.
    const int middle = received < n - 1 ? received : n - 1;
    for (int i = 0; i < static_cast<int>(components.size()); ++i) {
        ClearRewardComponent* component = components[static_cast<size_t>(i)].Get();
        if (component == nullptr) continue;
        const int index = middle - 1 + i;
        if (index < 0 || index >= n) {
            component->GetGameObject().SetActive(false);
            continue;
        }
        const PlanetInfo& info = clearInfos[static_cast<size_t>(index)];
        using State = ClearRewardComponent::StateType;
        // Only the middle component can be receivable, so rewards are taken in track order, which
        // the index above relies on. A cleared planet further right shows as not received until
        // the window reaches it.
        const State state = info.isReceived                ? State::Received
                            : (info.isCleared && i == 1)   ? State::Receivable
                                                           : State::NotReceived;
        component->Set(info.number, state);
        component->GetGameObject().SetActive(true);
    }
    // A line is shown only with the outer component it belongs to, the first or the third. This
    // reads the active flags, so it has to follow the loop that sets them.
    auto shown = [&](size_t i) {
        return i < components.size() && components[i] && components[i]->GetGameObject().ActiveSelf();
    };
    if (!lines.empty()) Activate(lines[0], shown(0));
    if (lines.size() > 1) Activate(lines[1], shown(2));
}

bool ClearRewardPanel::GerRewards(const ClearRewardComponent& component, std::string& planetId,
                                  std::vector<ElementInfo>& rewards) const {
    if (!HasTrack(contentsType)) return false;
    const auto& planets = MasterData::PlanetList();
    if (!planets) return false;
    for (const MasterPlanet& planet : *planets) {
        if (planet.ContentsType() != contentsType || planet.Number() != component.Number()) continue;
        // The outputs are written only on a match; on false they keep what the caller passed in.
        planetId = planet.Id().value_or("");
        rewards = MasterData::GetPlanetHardClearReward(planet);
        return true;
    }
    return false;
}

void ClearRewardPanel::OnReceive(ClearRewardComponent* component) {
    UserData* player = UserData::Data();
    std::string planetId;
    std::vector<ElementInfo> rewards;
    if (component == nullptr || player == nullptr || !GerRewards(*component, planetId, rewards)) return;
    // The player data decide whether the reward is granted. Any result but Success leads to the
    // error popup, with nothing saved or refreshed.
    const ResultCode result = player->GetPlanetHardClearReward(planetId);
    IPlayerDataUi& ui = PlayerDataServices::Ui();
    if (result != ResultCode::Success) {
        ui.PlaySound("ui/sfx_error");
        ui.OpenMessagePopup(LocalizedText("alert"), LocalizedFormat("error_alert_p1", static_cast<int>(result)), {});
        return;
    }
    UserData::SaveAsync();
    // Slides the window on, which may give this component another number. The popup is unaffected,
    // because its rewards were looked up before the claim.
    Refresh();
    ui.OpenRewardPopup(LocalizedText("ads_reward_received"), rewards, {});
}

void ClearRewardPanel::OnInfo(ClearRewardComponent* component) {
    std::string planetId;
    std::vector<ElementInfo> rewards;
    if (component == nullptr || !GerRewards(*component, planetId, rewards)) return;
    component->ShowInfo(rewards);
}
