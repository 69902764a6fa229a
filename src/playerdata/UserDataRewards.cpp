/*
 * Changes the player's record where goods are spent or granted: skills are enhanced, items sold,
 * composed and bought, building cards made, and rewards, exchanges and random draws paid out. A
 * request is checked first against its arguments, the master rows and the balances, then carried
 * out through the Add and Modify methods, and a ResultCode reports the outcome. Where a purchase
 * creates an inventory entry, the entry is added before the price is taken, so a refused grant
 * costs nothing. Wallets are picked as pointers to member functions, which lets one payment line
 * serve several currencies.
 */
#include "playerdata/UserData.h"

#include "foundation/CollectionExtension.h"
#include "foundation/WeightUtility.h"
#include "masterdata/MasterData.h"
#include "playerdata/Guid.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserDataLists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/device/Clock.h"

namespace {

using Modify = ResultCode (UserData::*)(int, const std::string&);

// Compared with "size() > kInventoryLimit" before an entry is added, so a list may fill up to the
// capacity itself. With a capacity of 100 the limit is 99: a list of 99 still takes one more, a
// list of 100 is refused.
constexpr std::size_t kInventoryLimit = UserData::INVENTORY_CAPACITY - 1;

void Unlock(AchievementType type) {
    PlayerDataServices::GameService().UnlockAchievement(type);
}

// The card-shop price of a grade, one table for items and modules; none for other grades.
std::optional<int> GradePrice(int grade) {
    const MasterPriceSetting& price = MasterData::PriceSetting();
    switch (grade) {
    case 1: return price.GradePrice1();
    case 2: return price.GradePrice2();
    case 3: return price.GradePrice3();
    case 4: return price.GradePrice4();
    case 5: return price.GradePrice5();
    // The shops turn this empty result into DataError, since a row with such a grade cannot be
    // priced.
    default: return std::nullopt;
    }
}

// The wallets an exchange trades, with the code of a short balance.
struct ExchangeWallet {
    // Called with a negative amount on the paying side and a positive one on the receiving side,
    // so one entry serves both directions.
    Modify modify;
    ResultCode shortage;
};

// Narrower than RewardWalletOf: hyper cells, life and manufacturing points can be granted as
// rewards but not exchanged. Exchange rejects the request when either side has no entry here.
std::optional<ExchangeWallet> ExchangeWalletOf(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold: return ExchangeWallet{&UserData::ModifyGold, ResultCode::NotEnoughGold};
    case MasterElementType::Parts: return ExchangeWallet{&UserData::ModifyParts, ResultCode::NotEnoughParts};
    case MasterElementType::Core: return ExchangeWallet{&UserData::ModifyCore, ResultCode::NotEnoughCore};
    case MasterElementType::DStone:
        return ExchangeWallet{&UserData::ModifyDStone, ResultCode::NotEnoughDStone};
    case MasterElementType::ModuleCard:
        return ExchangeWallet{&UserData::ModifyModuleCard, ResultCode::NotEnoughModuleCard};
    case MasterElementType::ItemCard:
        return ExchangeWallet{&UserData::ModifyItemCard, ResultCode::NotEnoughItemCard};
    default: return std::nullopt;
    }
}

// The wallet a reward element of that kind is credited to.
Modify RewardWalletOf(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold: return &UserData::ModifyGold;
    case MasterElementType::Parts: return &UserData::ModifyParts;
    case MasterElementType::Core: return &UserData::ModifyCore;
    case MasterElementType::DStone: return &UserData::ModifyDStone;
    case MasterElementType::HyperCell: return &UserData::ModifyHyperCell;
    case MasterElementType::ModuleCard: return &UserData::ModifyModuleCard;
    case MasterElementType::ItemCard: return &UserData::ModifyItemCard;
    case MasterElementType::Life: return &UserData::ModifyLife;
    case MasterElementType::ManufacturingPoint: return &UserData::ModifyManufacturingPoint;
    // Null tells AddRewards that the element is not a plain balance and has to go through its own
    // switch.
    default: return nullptr;
    }
}

// Narrows a 64-bit product without wrapping; none means that it does not fit an int.
std::optional<int> ToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

// Skills ---------------------------------------------------------------------------------------

ResultCode UserData::ClearSkillNotice(const std::string& id) {
    // An empty id is reported as a bad argument, apart from an id that is merely not in the list.
    if (id.empty()) return ResultCode::InvalidArgument;
    SkillInfo* skill = UserDataLists::Find(skillInfos, &SkillInfo::id, id);
    if (!skill) return ResultCode::NotFoundSkill;
    // The flag is true once the notice has been cleared, so a second call reports AlreadyHaveOrSet
    // and changes nothing.
    if (skill->nt) return ResultCode::AlreadyHaveOrSet;
    skill->nt = true;
    return ResultCode::Success;
}

// Raises the skill by exactly one level. Both prices are looked up for the level being reached,
// not the one held: a skill at 3 pays the gold and core listed for 4.
ResultCode UserData::EnhanceSkill(const std::string& id) {
    if (id.empty()) return ResultCode::InvalidArgument;
    SkillInfo* skill = UserDataLists::Find(skillInfos, &SkillInfo::id, id);
    if (!skill) return ResultCode::NotFoundSkill;
    const int maxEnhance = MasterData::ContentsSetting().SkillMaxEnhance();
    // With a maximum of 10, a level of 9 can still rise to 10 and a level of 10 is refused. A
    // negative stored level is refused with the same code.
    if (skill->eh < 0 || skill->eh > maxEnhance - 1) return ResultCode::ReachTheLimitation;
    const MasterSkill master = MasterData::GetSkill(id);
    // A row without a buffer is how a failed master lookup shows; it must be tested before prices
    // are read from the row.
    if (!master.ByteBuffer()) return ResultCode::NotFoundSkill;
    const int enhance = skill->eh + 1;
    const int goldPrice = MasterData::GetEnhanceGold(master, enhance);
    const int corePrice = MasterData::GetEnhanceCore(master, enhance);
    // Both balances are compared before either is charged. Checking core only after taking the
    // gold would lose the gold on a core shortage.
    if (gold < goldPrice) return ResultCode::NotEnoughGold;
    if (core < corePrice) return ResultCode::NotEnoughCore;
    ModifyGold(-goldPrice, "enhance_skill");
    ModifyCore(-corePrice, "enhance_skill");
    skill->eh = enhance;
    Unlock(AchievementType::ac_e_skill);
    // Unlocked in addition to the general one, only by the enhancement that reaches the maximum.
    if (enhance >= maxEnhance) Unlock(AchievementType::ac_e_skill_9);
    return ResultCode::Success;
}

// Items ----------------------------------------------------------------------------------------

ResultCode UserData::ClearItemNotice(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    ItemInfo* item = UserDataLists::Find(itemInfos, &ItemInfo::gd, guid);
    if (!item) return ResultCode::NotFoundItem;
    // As with skills, true means already cleared.
    if (item->nt) return ResultCode::AlreadyHaveOrSet;
    item->nt = true;
    return ResultCode::Success;
}

// Creates one new instance of a master item. Every grant of an item in this code ends here, so the
// capacity limit, the grade achievement and the seen list are handled in one place.
ResultCode UserData::AddItem(const std::string& id, ItemInfo* outNewItem) {
    // Reset before the first check, so that after a refusal the caller finds an empty record and
    // not a stale one.
    if (outNewItem) *outNewItem = ItemInfo{};
    if (id.empty()) return ResultCode::InvalidArgument;
    if (itemInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityItem;
    const MasterItem master = MasterData::GetItem(id);
    if (!master.ByteBuffer()) return ResultCode::NotFoundItem;
    static constexpr AchievementType kByGrade[] = {AchievementType::ac_1star, AchievementType::ac_2star,
                                                   AchievementType::ac_3star, AchievementType::ac_4star,
                                                   AchievementType::ac_5star};
    // The grade is used as a one-based index, so grade 3 reads entry 2. The range test keeps other
    // grades from reading outside the table; they are still added, but without an achievement.
    if (master.Grade() >= 1 && master.Grade() <= 5) Unlock(kByGrade[master.Grade() - 1]);

    ItemInfo item;
    // The guid identifies this instance; two items of the same id differ by it, and removal, sale
    // and composition look items up by guid.
    item.gd = Guid::NewText();
    item.id = id;
    item.ts = platform::Clock::LocalNowMs();
    // An id is listed once however many copies are obtained. RemoveItem does not touch this list,
    // so an item stays seen after it is sold or used up.
    if (std::find(seenItemList.begin(), seenItemList.end(), id) == seenItemList.end())
        seenItemList.push_back(id);
    // Stored as a copy first, because the next line moves the local record out to the caller.
    itemInfos.push_back(item);
    if (outNewItem) *outNewItem = std::move(item);
    return ResultCode::Success;
}

ResultCode UserData::RemoveItem(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    return UserDataLists::Remove(itemInfos, &ItemInfo::gd, guid) ? ResultCode::Success
                                                                 : ResultCode::NotFoundItem;
}

// The price comes from the master row of the item's id, so an owned item whose row cannot be found
// is not sold and is kept.
ResultCode UserData::SaleItem(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    const ItemInfo* item = UserDataLists::Find(itemInfos, &ItemInfo::gd, guid);
    if (!item) return ResultCode::NotFoundItem;
    const MasterItem master = MasterData::GetItem(item->id);
    if (!master.ByteBuffer()) return ResultCode::NotFoundItem;
    // Credited first: should the credit be refused, the item is still there.
    if (const ResultCode paid = ModifyGold(MasterData::GetSalePrice(master), "sale_item");
        paid != ResultCode::Success)
        return paid;
    // The guid was found above, so this removes the very instance that was priced.
    return RemoveItem(guid);
}

// Only judges the ingredients and changes nothing, so it can be called to test a selection before
// CompositionItem, which runs the same check itself.
ResultCode UserData::CheckCompositionItem(const std::vector<std::string>& guids) const {
    const auto master = [this](const std::string& guid) {
        const ItemInfo* item = UserDataLists::Find(itemInfos, &ItemInfo::gd, guid);
        // A guid that is not owned gives a default row instead of an error; the second callback
        // below tells such a row by its missing buffer.
        return item ? MasterData::GetItem(item->id) : MasterItem{};
    };
    return UserDataLists::CheckComposition(
        guids, ITEM_COMPOSITION_COUNT, [&](const std::string& guid) { return master(guid).Grade(); },
        [&](const std::string& guid) { return master(guid).ByteBuffer() != nullptr; });
}

// Turns ingredients of one grade into one chosen item of the next grade. All checks, and the
// creation of the result, come before the first ingredient is removed.
ResultCode UserData::CompositionItem(const std::vector<std::string>& guids, const std::string& composited,
                                     ItemInfo* outNewItem) {
    if (outNewItem) *outNewItem = ItemInfo{};
    if (const ResultCode checked = CheckCompositionItem(guids); checked != ResultCode::Success)
        return checked;
    const MasterItem result = MasterData::GetItem(composited);
    if (!result.ByteBuffer()) return ResultCode::NotFoundItem;
    // Reading the first guid relies on the check above having accepted the list. Its grade stands
    // for the whole set.
    const int grade = MasterData::GetItem(GetItemInfo(guids[0]).id).Grade();
    // The caller names the result, so its grade is verified here: ingredients of grade 2 can only
    // give an item of grade 3.
    if (result.Grade() != grade + 1) return ResultCode::InvalidArgument;
    // Added while the ingredients are still held, so a refusal leaves them untouched. This also
    // means that one free place is needed in the inventory, even though the ingredients are about
    // to leave it.
    if (const ResultCode added = AddItem(composited, outNewItem); added != ResultCode::Success) return added;
    for (const std::string& guid : guids)
        RemoveItem(guid);
    Unlock(AchievementType::ac_c_item);
    return ResultCode::Success;
}

// Buys one item with item cards at the price of its grade. The balance is compared before AddItem,
// so a player who cannot pay is turned away before anything is created.
ResultCode UserData::BuyItem(const std::string& id) {
    if (id.empty()) return ResultCode::InvalidArgument;
    const MasterItem master = MasterData::GetItem(id);
    if (!master.ByteBuffer()) return ResultCode::NotFoundItem;
    const std::optional<int> price = GradePrice(master.Grade());
    if (!price) return ResultCode::DataError;
    if (itemCard < *price) return ResultCode::NotEnoughItemCard;
    if (const ResultCode added = AddItem(id); added != ResultCode::Success) return added;
    // The charge comes last, and its result is the result of the purchase.
    return ModifyItemCard(-*price, "shop");
}

// Building cards -------------------------------------------------------------------------------

UserData::BuildingCardInfo UserData::GetBuildingCardInfo(const std::string& guid) const {
    // The caller gets a copy, so changing it does not change the save. An unknown guid gives a
    // default record, recognisable by its empty gd.
    const BuildingCardInfo* card = UserDataLists::Find(buildingCardInfos, &BuildingCardInfo::gd, guid);
    return card ? *card : BuildingCardInfo{};
}

ResultCode UserData::ClearBuildingCardNotice(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    BuildingCardInfo* card = UserDataLists::Find(buildingCardInfos, &BuildingCardInfo::gd, guid);
    if (!card) return ResultCode::NotFoundBuildingCard;
    if (card->nt) return ResultCode::AlreadyHaveOrSet;
    card->nt = true;
    return ResultCode::Success;
}

// Unlike items, a card is defined by a building and a level together, and both are stored in the
// instance.
ResultCode UserData::AddBuildingCard(const std::string& id, int cardLevel,
                                     BuildingCardInfo* outNewBuildingCard) {
    if (outNewBuildingCard) *outNewBuildingCard = BuildingCardInfo{};
    if (id.empty()) return ResultCode::InvalidArgument;
    if (buildingCardInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityCard;
    // The lookup takes the pair, so a known building with a level that has no status row is
    // refused too.
    if (!MasterData::FindBuildingStatus(std::optional<std::string>(id), cardLevel))
        return ResultCode::NotFoundBuildingCard;
    BuildingCardInfo card;
    card.gd = Guid::NewText();
    card.id = id;
    card.lv = cardLevel;
    card.ts = platform::Clock::LocalNowMs();
    buildingCardInfos.push_back(card);
    if (outNewBuildingCard) *outNewBuildingCard = std::move(card);
    return ResultCode::Success;
}

// Removes a single instance by guid; other cards of the same building and level stay.
ResultCode UserData::RemoveBuildingCard(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    return UserDataLists::Remove(buildingCardInfos, &BuildingCardInfo::gd, guid)
               ? ResultCode::Success
               : ResultCode::NotFoundBuildingCard;
}

// Works in four steps: find the price and wallet for the pair of type and currency, check the
// balance, pick building and level, then add the card, pay and credit the earned points. The id
// matters only for the Special type; the other types draw the building at random.
ResultCode UserData::Manufacture(MasterManufacturingType type, MasterElementType currency,
                                 const std::string& id, BuildingCardInfo* outNewCardInfo) {
    if (outNewCardInfo) *outNewCardInfo = BuildingCardInfo{};
    if (buildingCardInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityCard;

    const MasterBuildingCard& setting = MasterData::BuildingCard();
    int price = 0;
    // Stays null for a pair that is not offered, such as Special with gold, and the test after the
    // branches then refuses the request.
    Modify pay = nullptr;
    if (type == MasterManufacturingType::Common || type == MasterManufacturingType::Exclusive) {
        const bool common = type == MasterManufacturingType::Common;
        if (currency == MasterElementType::Gold) {
            price = common ? setting.CommonPriceGold() : setting.ExclusivePriceGold();
            pay = &UserData::ModifyGold;
        } else if (currency == MasterElementType::DStone) {
            price = common ? setting.CommonPriceDStone() : setting.ExclusivePriceDStone();
            pay = &UserData::ModifyDStone;
        }
    } else if (type == MasterManufacturingType::Special &&
               currency == MasterElementType::ManufacturingPoint) {
        price = setting.FusionPoint();
        pay = &UserData::ModifyManufacturingPoint;
    }
    // A price of 0 is refused as well, so a zero in the master setting closes that way of paying
    // rather than making it free.
    if (!pay || price == 0) return ResultCode::InvalidArgument;
    // At most one of these three tests applies, as each is tied to its currency.
    if (currency == MasterElementType::Gold && gold < price) return ResultCode::NotEnoughGold;
    if (currency == MasterElementType::DStone && dStone < price) return ResultCode::NotEnoughDStone;
    if (currency == MasterElementType::ManufacturingPoint && manufacturingPoint < price)
        return ResultCode::NotEnoughManufacturingPoint;

    // Candidates for an ordinary card: towers and walls that are not deleted and whose unlock
    // level the player has reached.
    const auto deckBuildings = [this] {
        std::vector<std::string> ids;
        if (const auto& buildings = MasterData::BuildingList()) {
            for (const MasterBuilding& building : *buildings) {
                const bool deckType = building.Type() == MasterBuildingType::Tower ||
                                      building.Type() == MasterBuildingType::Wall;
                if (!building.IsDeleted() && deckType && building.UnlockLevel() <= level)
                    ids.push_back(building.Id().value_or(std::string()));
            }
        }
        return ids;
    };
    // A fusion building qualifies through its two parts, not through its own unlock level. At
    // player level 12, parts unlocked at 8 and 11 qualify, while parts at 8 and 15 do not.
    const auto fusionBuildings = [this] {
        const auto unlocked = [this](const std::optional<std::string>& part) {
            const MasterBuilding building = MasterData::GetBuilding(part);
            // The buffer test comes first, so a part without a master row counts as locked.
            return building.ByteBuffer() && building.UnlockLevel() <= level;
        };
        std::vector<std::string> ids;
        if (const auto& buildings = MasterData::BuildingList()) {
            for (const MasterBuilding& building : *buildings) {
                if (!building.IsDeleted() && building.Type() == MasterBuildingType::Fusion &&
                    unlocked(building.Fusion1()) && unlocked(building.Fusion2()))
                    ids.push_back(building.Id().value_or(std::string()));
            }
        }
        return ids;
    };

    // These defaults are what the Special type uses: it earns no points and makes a level 1 card.
    int earned = 0;
    int cardLevel = 1;
    std::string building;
    if (type == MasterManufacturingType::Common) {
        earned = setting.CommonPoint();
        const std::vector<WeightValue<int>> levels = {{1, setting.CommonLevel1Chance()},
                                                      {2, setting.CommonLevel2Chance()},
                                                      {3, setting.CommonLevel3Chance()}};
        cardLevel = WeightUtility::SelectValue(levels).value;
        building = OrvAsset::CollectionExtension::Random(deckBuildings());
    } else if (type == MasterManufacturingType::Exclusive) {
        earned = setting.ExclusivePoint();
        // Marks the fusion outcome among the card levels; it must differ from the levels 2 and 3
        // used beside it.
        constexpr int kFusion = 0;
        const std::vector<WeightValue<int>> outcomes = {{2, setting.ExclusiveLevel2Chance()},
                                                        {3, setting.ExclusiveLevel3Chance()},
                                                        {kFusion, setting.ExclusiveFusionChance()}};
        // Only fusion or not is taken from this draw; a level it may have picked is dropped and
        // drawn again below.
        if (WeightUtility::SelectValue(outcomes).value == kFusion) {
            cardLevel = 1;
            building = OrvAsset::CollectionExtension::Random(fusionBuildings());
        } else {
            // Repeating the two weights keeps the overall odds. With weights 60, 30 and 10, fusion
            // takes 10 of 100; the remaining 90 split 60 to 30, so level 2 comes out at 60 of 100
            // and level 3 at 30.
            const std::vector<WeightValue<int>> levels = {{2, setting.ExclusiveLevel2Chance()},
                                                          {3, setting.ExclusiveLevel3Chance()}};
            cardLevel = WeightUtility::SelectValue(levels).value;
            building = OrvAsset::CollectionExtension::Random(deckBuildings());
        }
    } else {
        building = id;
    }

    // An empty building id, for instance a Special request without one, is refused here with
    // InvalidArgument before anything is paid.
    if (const ResultCode added = AddBuildingCard(building, cardLevel, outNewCardInfo);
        added != ResultCode::Success)
        return added;
    if (const ResultCode paid = (this->*pay)(-price, "manufacturing"); paid != ResultCode::Success)
        return paid;
    // Credited after payment, so points earned by this card cannot help to pay for it.
    ModifyManufacturingPoint(earned, "manufacturing");
    return ResultCode::Success;
}

// The module counterpart of BuyItem: same grade price table, but paid with module cards.
ResultCode UserData::BuyModule(const std::string& id) {
    if (id.empty()) return ResultCode::InvalidArgument;
    const MasterModule master = MasterData::GetModule(id);
    if (!master.ByteBuffer()) return ResultCode::NotFoundModule;
    const std::optional<int> price = GradePrice(static_cast<int>(master.Grade()));
    if (!price) return ResultCode::DataError;
    if (moduleCard < *price) return ResultCode::NotEnoughModuleCard;
    if (const ResultCode added = AddModule(id); added != ResultCode::Success) return added;
    return ModifyModuleCard(-*price, "shop");
}

// Grants ---------------------------------------------------------------------------------------

ResultCode UserData::AddRewards(const std::vector<ElementInfo>* rewardInfos, const std::string& place) {
    // A null list is an error, while an empty one succeeds without granting anything.
    if (!rewardInfos) return ResultCode::InvalidArgument;
    // Elements are granted in list order and the first refusal ends the loop. What was credited
    // before it stays: if the second of three elements is refused, the first is kept and the third
    // is not tried.
    for (const ElementInfo& element : *rewardInfos) {
        const std::string id = element.id.value_or(std::string());
        ResultCode result = ResultCode::Success;
        if (const Modify wallet = RewardWalletOf(element.type)) {
            result = (this->*wallet)(element.amount, place);
        } else {
            switch (element.type) {
            case MasterElementType::Exp: result = AddExp(element.amount); break;
            case MasterElementType::Module:
                // The amount is a number of separate instances, each with its own capacity check.
                // The loop stops at the first refusal, and an amount of 0 or less adds none.
                for (int i = 0; i < element.amount && result == ResultCode::Success; ++i)
                    result = AddModule(id);
                break;
            case MasterElementType::Item:
                for (int i = 0; i < element.amount && result == ResultCode::Success; ++i)
                    result = AddItem(id);
                break;
            case MasterElementType::BoosterResource:
                result = ModifyBoosterTicket(MasterBoosterType::Resource, element.amount, place);
                break;
            case MasterElementType::BoosterPower:
                result = ModifyBoosterTicket(MasterBoosterType::Power, element.amount, place);
                break;
            case MasterElementType::BoosterDrone:
                result = ModifyBoosterTicket(MasterBoosterType::Drone, element.amount, place);
                break;
            // Element types not handled here are skipped and count as success, so they do not hold
            // up the rest of the list.
            default: break;
            }
        }
        if (result != ResultCode::Success) return result;
    }
    return ResultCode::Success;
}

// Trades the left side of the row for the right side, both multiplied by the same factor. A factor
// of 0 passes the checks and moves amounts of 0.
ResultCode UserData::Exchange(const MasterExchange& master, int multiply) {
    if (!master.ByteBuffer()) return ResultCode::InvalidArgument;
    const std::optional<ExchangeWallet> left = ExchangeWalletOf(master.LeftType());
    const std::optional<ExchangeWallet> right = ExchangeWalletOf(master.RightType());
    // A negative multiple would run the exchange backwards.
    if (!left || !right || multiply < 0) return ResultCode::InvalidArgument;
    // Multiplied in 64 bits, since the product of two ints can overflow an int: 50,000 times
    // 50,000 is 2,500,000,000, above the limit of 2,147,483,647, and is refused.
    const std::optional<int> paid = ToInt(std::int64_t{multiply} * master.LeftCounts());
    const std::optional<int> received = ToInt(std::int64_t{multiply} * master.RightCounts());
    // The lowest int fits the range but has no positive counterpart, so negating it for the
    // payment below would overflow.
    if (!paid || !received || *paid == std::numeric_limits<int>::min()) return ResultCode::ReachTheLimitation;

    // Any refusal of the payment is reported as a shortage of that currency, whatever code the
    // wallet itself gave.
    if ((this->*left->modify)(-*paid, "exchange") != ResultCode::Success) return left->shortage;
    // The payment has already been taken at this point, so when the receiving wallet refuses, the
    // same amount is put back before returning.
    if ((this->*right->modify)(*received, "exchange") != ResultCode::Success) {
        (this->*left->modify)(*paid, "exchange");
        return ResultCode::ReachTheLimitation;
    }
    return ResultCode::Success;
}

// Draws twice: first a weighted pick among the set's rows decides the kind and grade, then an even
// choice of id is made among the master rows of that grade.
ResultCode UserData::Gacha(const std::string& id, ElementInfo* outResult) {
    if (outResult) *outResult = ElementInfo{};
    const MasterGachaSet set = MasterData::GetGachaSet(id);
    if (!set.ByteBuffer()) return ResultCode::InvalidArgument;
    Modify pay = nullptr;
    // Only the two card currencies can pay for a draw. The balance is checked here, but the charge
    // waits until the grant has been made.
    switch (set.PriceType()) {
    case MasterElementType::ItemCard:
        if (itemCard < set.Price()) return ResultCode::NotEnoughItemCard;
        pay = &UserData::ModifyItemCard;
        break;
    case MasterElementType::ModuleCard:
        if (moduleCard < set.Price()) return ResultCode::NotEnoughModuleCard;
        pay = &UserData::ModifyModuleCard;
        break;
    default: return ResultCode::DataError;
    }

    std::vector<GachaData> rows;
    if (const auto found = MasterData::FindAllGacha([&](const MasterGacha& row) { return row.Id() == id; }))
        for (const MasterGacha& row : *found)
            rows.emplace_back(row);
    if (rows.empty()) return ResultCode::NeedMoreData;
    // Pointers are collected in a second pass, after the rows are complete; taken while the vector
    // was still growing, they would dangle once it reallocated.
    std::vector<const GachaData*> entries;
    for (const GachaData& row : rows)
        entries.push_back(&row);
    const GachaData* drawn = WeightUtility::SelectValue(entries);
    // The pick can come back empty even with rows present, so it is tested before the grade is
    // read.
    if (!drawn) return ResultCode::NeedMoreData;
    const int grade = static_cast<int>(drawn->master.Grade());

    // The grant is picked and made before the price is paid, so a draw that grants nothing costs
    // nothing.
    std::string granted;
    ResultCode added = ResultCode::Success;
    switch (drawn->master.Result()) {
    case MasterElementType::Item: {
        // AddItem makes the same test, but doing it here reports a full inventory before the
        // candidates are searched.
        if (itemInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityItem;
        std::vector<std::string> candidates;
        if (const auto items =
                MasterData::FindAllItem([grade](const MasterItem& row) { return row.Grade() == grade; }))
            for (const MasterItem& item : *items)
                candidates.push_back(item.Id().value_or(std::string()));
        // A grade without any item in the master data ends the draw here, before a random choice
        // from an empty list.
        if (candidates.empty()) return ResultCode::NeedMoreData;
        granted = OrvAsset::CollectionExtension::Random(candidates);
        added = AddItem(granted);
        break;
    }
    case MasterElementType::Module: {
        if (moduleInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityModule;
        std::vector<std::string> candidates;
        if (const auto modules = MasterData::FindAllModule(
                [grade](const MasterModule& row) { return static_cast<int>(row.Grade()) == grade; }))
            for (const MasterModule& module : *modules)
                candidates.push_back(module.Id().value_or(std::string()));
        if (candidates.empty()) return ResultCode::NeedMoreData;
        granted = OrvAsset::CollectionExtension::Random(candidates);
        added = AddModule(granted);
        break;
    }
    default: return ResultCode::DataError;
    }
    if (added != ResultCode::Success) return added;

    (this->*pay)(-set.Price(), id);
    // Filled only once the draw has gone through; on the earlier returns the caller keeps the
    // empty element set at the start.
    if (outResult) *outResult = ElementInfo(drawn->master.Result(), granted, 1);
    return ResultCode::Success;
}
