/*
 * Composes items and modules: checks the selection, lets the player pick the result in a popup and
 * has UserData make it. The two panels run the same steps and differ in their record types,
 * lookups and CompositionKeys, so a change to one usually belongs in the other as well.
 * CheckComposition looks at the grade lock first and then asks UserData. Composition opens the
 * picker, whose confirmation goes through ComposeWith to the caller's callback. Refusals from the
 * check and from the composition itself both end in ShowRefusalOf.
 */
#include "lobby/pickers/CompositionPanels.h"

#include "lobby/pickers/ItemPickers.h"
#include "lobby/pickers/PickerOpener.h"
#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// What tells the two panels apart.
struct CompositionKeys {
    // This and needMore are localization keys; the text of needMore is formatted with count, this
    // one takes no parameter.
    const char* maxGrade;
    const char* needMore;
    int count;
    // ComposeWith reports this code as an error with its number instead of passing it to
    // ShowRefusalOf.
    ResultCode notFound;
    MasterElementType type;
};

constexpr CompositionKeys kItemKeys{"composition_item_max_grade", "composition_item_need_more_p1",
                                    UserData::ITEM_COMPOSITION_COUNT, ResultCode::NotFoundItem,
                                    MasterElementType::Item};
constexpr CompositionKeys kModuleKeys{"composition_module_max_grade", "composition_module_need_more_p1",
                                      UserData::MODULE_COMPOSITION_COUNT, ResultCode::NotFoundModule,
                                      MasterElementType::Module};

// Codes without a case, Success among them, show nothing, so callers can pass on any result
// unfiltered.
void ShowRefusalOf(ResultCode code, const CompositionKeys& keys) {
    const std::string title = Localization::Get("composition");
    switch (code) {
    case ResultCode::ReachTheLimitation:
    case ResultCode::NeedMoreData:
        PickerPopups::Get().OpenNotice("ui/sfx_warning", title, Localization::Get(keys.maxGrade));
        break;
    case ResultCode::InvalidArgument:
    case ResultCode::NeedMoreArgument:
        PickerPopups::Get().OpenNotice("ui/sfx_warning", title,
                                       Localization::Format(keys.needMore, {keys.count}));
        break;
    default: break;
    }
}

// The grade lock's notice, or none; 90 when the selection is locked.
template <class Panel> bool ShowLock(const Panel& panel, const std::string& gradeText, bool isItem) {
    int grade = 0;
    std::optional<std::string> planet;
    // A true result guarantees a planet id, which the dereference below depends on. The grade it
    // returns is not needed, as the caller has already put the grade into gradeText.
    if (!panel.CheckLock(grade, planet)) return false;
    (void)grade;
    PickerPopups::Get().OpenNotice(
        "ui/sfx_warning", Localization::Get("locked_content"),
        Localization::Format(isItem ? "item_grade_locked_p2" : "module_grade_locked_p2",
                             {gradeText, GradeLocks::ChapterOf(*planet)}));
    return true;
}

int HighestGrade(const std::vector<std::string>& selected,
                 const std::function<int(const std::string&)>& gradeOf) {
    // Starting at 0 makes an empty selection grade 0.
    int grade = 0;
    for (const std::string& id : selected) grade = std::max(grade, gradeOf(id));
    return grade;
}

// The composition after the pick: the element of the new record on success, else the refusal's notice.
template <class Record, class Compose>
void ComposeWith(const std::vector<std::string>& selected, const std::string& picked,
                 const CompositionKeys& keys, Compose compose,
                 const std::function<void(const ElementInfo&)>& onComposition) {
    // Filled in by compose and read only after Success.
    Record made;
    const ResultCode code = compose(selected, picked, &made);
    if (code == ResultCode::Success) {
        ElementInfo element;
        element.type = keys.type;
        element.id = made.id;
        element.amount = 1;
        // The callback may clear the very list that selected refers to, so selected must not be
        // read after this call. The test is needed because calling an empty std::function throws.
        if (onComposition) onComposition(element);
        return;
    }
    // Handled before ShowRefusalOf, whose default case would swallow this code silently.
    if (code == keys.notFound) {
        PickerPopups::Get().OpenNotice("ui/sfx_error", Localization::Get("enhance"),
                                       Localization::Format("error_alert_p1", {static_cast<int>(code)}));
        return;
    }
    ShowRefusalOf(code, keys);
}

template <class Panel, class IconType> void ReadPanel(Panel& panel, const nlohmann::ordered_json& params) {
    panel.toggleCompositionLock = LayoutRef<ToggleUIComponent>(panel, params, "toggleCompositionLock");
    panel.toggleComposition = LayoutRef<ToggleUIComponent>(panel, params, "toggleComposition");
    // The layout's order decides which slot shows which entry of the selection. The panel stores
    // the slots by their base icon type.
    for (const platform::Ref<IconType>& slot : LayoutRefList<IconType>(panel, params, "slots")) {
        panel.slots.emplace_back(slot.Get());
    }
    const platform::Ref<Panel> self(&panel);
    const std::pair<const char*, void (Panel::*)()> buttons[] = {
        {"buttonComposition", &Panel::OnClickComposition},
        {"buttonAutoSelect", &Panel::OnClickAutoSelect},
        {"buttonClear", &Panel::OnClickClear}};
    for (const auto& [key, action] : buttons) {
        platform::Button* button = LayoutRef<platform::Button>(panel, params, key);
        // A layout may leave out any of the buttons; the others are still connected.
        if (button == nullptr) continue;
        // The init capture copies the member pointer into the handler, because the binding refers
        // to an array that ends with this function.
        panel.wiring.push_back(button->OnClick().Subscribe([self, action = action] {
            if (Panel* shown = self.Get()) (shown->*action)();
        }));
    }
}

}  // namespace

// Items -------------------------------------------------------------------------------------------

std::optional<UserData::ItemInfo> CompositionItemPanel::GetData(const std::string& id) const {
    const UserData* data = UserData::Data();
    // Without user data this gives an empty record and not an empty optional, since CanComposition
    // and GetGrade dereference the result unchecked.
    return data != nullptr ? data->GetItemInfo(id) : UserData::ItemInfo{};
}

bool CompositionItemPanel::CanComposition(const std::string& id) const {
    if (id.empty()) return false;
    // Two lookups: the instance id leads to the owned record, and the record's id to the master
    // entry. A null buffer means there is no such entry.
    return MasterData::GetItem(GetData(id)->id).ByteBuffer() != nullptr;
}

int CompositionItemPanel::GetGrade(const std::string& id) const {
    const MasterItem master = MasterData::GetItem(GetData(id)->id);
    // An item without a master entry counts as grade 0, which CheckGrade lets stand before any
    // other grade.
    return master.ByteBuffer() != nullptr ? master.Grade() : 0;
}

void CompositionItemPanel::ShowRefusal(ResultCode code) const { ShowRefusalOf(code, kItemKeys); }

ResultCode CompositionItemPanel::CheckComposition() {
    const int grade = HighestGrade(SelectedSet, [this](const std::string& id) { return GetGrade(id); });
    // Returns without ShowRefusal, so a locked selection brings up the lock notice alone and not a
    // second one for InvalidArgument.
    if (ShowLock(*this, Localization::Format("grade_number_p1", {grade}), true))
        return ResultCode::InvalidArgument;
    const UserData* data = UserData::Data();
    // DataError has no case in ShowRefusalOf, so missing user data stops the composition without a
    // notice.
    const ResultCode code = data != nullptr ? data->CheckCompositionItem(SelectedSet) : ResultCode::DataError;
    ShowRefusal(code);
    return code;
}

void CompositionItemPanel::Composition(OnComposition onComposition) {
    // The first entry stands for the whole selection. The popup lists one grade higher: a
    // selection of grade 2 offers items of grade 3.
    const int grade = SelectedSet.empty() ? 0 : GetGrade(SelectedSet.front());
    const platform::Ref<CompositionItemPanel> self(this);
    PickerOpener<ItemSelectPopup>::Open([self, grade, onComposition](ItemSelectPopup& popup) {
        // The panel is looked up here and again on confirmation, since it can disappear while the
        // popup is opening or open.
        CompositionItemPanel* panel = self.Get();
        if (panel == nullptr) return;
        popup.SetTitle(Localization::Get("composition"));
        popup.Set(grade);
        // The panel holds the subscription, so each opening replaces the one before.
        panel->pickConfirm_ = popup.OnConfirm().Subscribe(
            [self, onComposition](auto*, const std::string& id, const std::string&) {
                CompositionItemPanel* owner = self.Get();
                UserData* data = UserData::Data();
                if (owner == nullptr || data == nullptr) return;
                // The selection is read at confirmation, not when the popup opened. The picked id
                // is the master id, and it is empty if the player confirmed with nothing selected.
                ComposeWith<UserData::ItemInfo>(
                    owner->SelectedSet, id, kItemKeys,
                    [data](const auto& selected, const std::string& picked, UserData::ItemInfo* made) {
                        return data->CompositionItem(selected, picked, made);
                    },
                    onComposition);
            });
    });
}

void CompositionItemPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    // Connects the buttons only; clicks on the slots do nothing until Initialize has run.
    auto* panel = object.AddComponent<CompositionItemPanel>();
    if (panel == nullptr) return;
    ReadPanel<CompositionItemPanel, IconItemComponent>(*panel, params);
}

// Modules -----------------------------------------------------------------------------------------

std::optional<UserData::ModuleInfo> CompositionModulePanel::GetData(const std::string& id) const {
    const UserData* data = UserData::Data();
    // The module lookups below dereference this unchecked, so missing user data has to yield an
    // empty record here too.
    return data != nullptr ? data->GetModuleInfo(id) : UserData::ModuleInfo{};
}

bool CompositionModulePanel::CanComposition(const std::string& id) const {
    if (id.empty()) return false;
    return MasterData::GetModule(GetData(id)->id).ByteBuffer() != nullptr;
}

int CompositionModulePanel::GetGrade(const std::string& id) const {
    const MasterModule master = MasterData::GetModule(GetData(id)->id);
    // The module grade is an enum, turned into a number so that the base class can compare grades
    // and add one to them.
    return master.ByteBuffer() != nullptr ? static_cast<int>(master.Grade()) : 0;
}

void CompositionModulePanel::ShowRefusal(ResultCode code) const { ShowRefusalOf(code, kModuleKeys); }

ResultCode CompositionModulePanel::CheckComposition() {
    const int grade = HighestGrade(SelectedSet, [this](const std::string& id) { return GetGrade(id); });
    // Turns the number back into the enum to get the grade's name, where items show the number
    // itself. As there, the lock notice stands alone.
    if (ShowLock(*this, Localization::GetGradeName(static_cast<MasterGradeType>(grade)), false)) {
        return ResultCode::InvalidArgument;
    }
    const UserData* data = UserData::Data();
    const ResultCode code =
        data != nullptr ? data->CheckCompositionModule(SelectedSet) : ResultCode::DataError;
    ShowRefusal(code);
    return code;
}

void CompositionModulePanel::Composition(OnComposition onComposition) {
    // Taken before the popup opens, so the listed grade stays fixed even if the selection changes
    // meanwhile.
    const int grade = SelectedSet.empty() ? 0 : GetGrade(SelectedSet.front());
    const platform::Ref<CompositionModulePanel> self(this);
    PickerOpener<ModuleSelectPopup>::Open([self, grade, onComposition](ModuleSelectPopup& popup) {
        CompositionModulePanel* panel = self.Get();
        if (panel == nullptr) return;
        popup.SetTitle(Localization::Get("composition"));
        popup.Set(grade);
        // Works as for items: the selection and the user data are fetched at confirmation, and the
        // instance guid is ignored.
        panel->pickConfirm_ = popup.OnConfirm().Subscribe(
            [self, onComposition](auto*, const std::string& id, const std::string&) {
                CompositionModulePanel* owner = self.Get();
                UserData* data = UserData::Data();
                if (owner == nullptr || data == nullptr) return;
                ComposeWith<UserData::ModuleInfo>(
                    owner->SelectedSet, id, kModuleKeys,
                    [data](const auto& selected, const std::string& picked, UserData::ModuleInfo* made) {
                        return data->CompositionModule(selected, picked, made);
                    },
                    onComposition);
            });
    });
}

void CompositionModulePanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* panel = object.AddComponent<CompositionModulePanel>();
    // Without a component nothing is read from the layout.
    if (panel == nullptr) return;
    ReadPanel<CompositionModulePanel, IconModuleComponent>(*panel, params);
}
