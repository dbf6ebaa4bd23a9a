/// An inventory of items with unique ids, new-item marks and reuse of freed ids, stored as a small group.
#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "utilities/data/list_data.h"

namespace cog {

// The sort methods of the inventory take pointers to these getters, so an item type kept in it has
// to derive from this interface.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual int Id() const = 0;
    virtual void SetId(int value) = 0;
    virtual int BaseId() const = 0;
    virtual void SetBaseId(int value) = 0;
    virtual int Rarity() const = 0;
    virtual void SetRarity(int value) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual int Quantity() const = 0;
    virtual void SetQuantity(int value) = 0;
};

/// Stored as {"b":4,"id":12,"r":2,"l":1,"q":3}.
struct InventoryItem : IInventoryItem {
    // These short names are the keys in the saved JSON, so renaming one cuts the field off from
    // values already stored.
    void Describe(Fields& fields) {
        fields("b", b);
        fields("id", id);
        fields("r", r);
        fields("l", l);
        fields("q", q);
    }

    int Id() const override { return id; }
    void SetId(int value) override { id = value; }
    int BaseId() const override { return b; }
    void SetBaseId(int value) override { b = value; }
    int Rarity() const override { return r; }
    void SetRarity(int value) override { r = value; }
    int Level() const override { return l; }
    void SetLevel(int value) override { l = value; }
    int Quantity() const override { return q; }
    void SetQuantity(int value) override { q = value; }

    /// By id, then rarity, then level.
    int CompareTo(const IInventoryItem& other) const;

    int b = 0;
    /// Below 1 while the item has no id yet.
    int id = 0;
    int r = 0;
    int l = 0;
    int q = 0;
};

// Ids tie the four lists and counters together: lookups stop at the first item with a matching id,
// so two items sharing one would hide the later of them. Insert guards this; the sorts just swap
// places.
template <class T>
class InventoryData : public DataGroup {
public:
    explicit InventoryData(int pId) : DataGroup(pId) {
        AddData(mItems);
        AddData(mLastItemId);
        AddData(mDeletedIds);
        AddData(mBuzzIds);
    }

    int Count() const { return mItems->Count(); }
    const T& operator[](int pIndex) const { return (*mItems)[pIndex]; }
    // Replaces the item without looking at its id, so keeping ids unique is up to the caller here.
    void Set(int pIndex, T item) { mItems->Set(pIndex, std::move(item)); }
    /// None outside the items.
    const T* GetItemByIndex(int pIndex) const { return mItems->At(pIndex); }
    int LastItemId() const { return mLastItemId->Value(); }
    std::vector<int> DeletedIds() const { return Ints(*mDeletedIds); }

    /// An item without id gets the last freed id, or a new one, and a new-item mark. `pInvItem` carries
    /// the id it was given.
    bool Insert(T& pInvItem) {
        // Works on a copy, so a refused insert leaves `pInvItem` as it was; on success the copy
        // with its id is written back.
        std::vector<T> items{pInvItem};
        if (!Insert(items)) return false;
        pInvItem = items.front();
        return true;
    }
    /// All or nothing: a repeated id, against the inventory or within the items, refuses every item.
    bool Insert(std::vector<T>& pInvItems) {
        std::set<int> brought;
        // Checks everything before anything is changed, which is what makes a refusal leave no
        // trace. Items with an id below 1 are passed over, so several of them may come together,
        // while two items that both bring 5 are refused.
        for (const T& item : pInvItems) {
            if (item.Id() < 1) continue;
            if (GetItemById(item.Id()) || !brought.insert(item.Id()).second) {
                Log::Error("Id of inventory item must be unique!");
                return false;
            }
        }
        // Brought ids are settled before new ones are handed out: they leave the freed list and
        // lift the counter, so `NewId` cannot give one of them away. With the counter at 3, no
        // freed ids and a brought 7, the next new id is 8.
        for (const int id : brought) {
            Forget(*mDeletedIds, id);
            if (id > mLastItemId->Value()) mLastItemId->SetValue(id);
        }
        for (T& item : pInvItems) {
            if (item.Id() < 1) item.SetId(NewId());
            mItems->Add(item);
        }
        return true;
    }

    bool Update(const T& pInvItem) {
        // The id is the search key, so an update can change every other field but not the id
        // itself.
        const int index = IndexOf(pInvItem.Id());
        if (index < 0) {
            Log::Error("Could not update item, because Id is not found!");
            return false;
        }
        mItems->Set(index, pInvItem);
        return true;
    }
    // The id is passed by value, so `pInvItem` may refer to the stored item that is about to be
    // removed.
    bool Delete(const T& pInvItem) { return Delete(pInvItem.Id()); }
    bool Delete(int id) {
        const int index = IndexOf(id);
        if (index < 0) {
            Log::Error("Could not delete item, because Id is not found!");
            return false;
        }
        mItems->RemoveAt(index);
        // The freed id goes to the end of the list, which is where `NewId` takes from.
        mDeletedIds->Add(id);
        return true;
    }
    /// Valid until the items change; whoever changes the item calls `InternalChange`.
    T* GetItemById(int pId) {
        // An id below 1 means none was given, so it matches nothing, even if a stored item carried
        // it.
        const int index = pId > 0 ? IndexOf(pId) : -1;
        return index < 0 ? nullptr : &(*mItems->GetValues())[index];
    }

    bool Buzzed(int pId) const { return mBuzzIds->Contain(pId); }
    bool HasBuzz() const { return mBuzzIds->Count() > 0; }
    void RemoveBuzzId(int pId) {
        // Asks first, because `Remove` marks the list changed even when nothing matches, and that
        // would cause a needless write.
        if (mBuzzIds->Contain(pId)) mBuzzIds->Remove(pId);
    }
    std::vector<T> GetBuzzedItems() const {
        std::vector<T> buzzed;
        for (int i = 0; i < Count(); ++i) {
            if (Buzzed((*this)[i].Id())) buzzed.push_back((*this)[i]);
        }
        return buzzed;
    }

    void SortyById(bool des) { SortBy(&IInventoryItem::Id, des); }
    void SortyByRarity(bool des) { SortBy(&IInventoryItem::Rarity, des); }
    void SortByLevel(bool des) { SortBy(&IInventoryItem::Level, des); }
    void SortByQuantity(bool des) { SortBy(&IInventoryItem::Quantity, des); }
    void SortByBaseId(bool des) { SortBy(&IInventoryItem::BaseId, des); }
    // The list cannot see an edit made through the pointer from `GetItemById`; without this mark,
    // `Stage` would skip it.
    void InternalChange() { mItems->MarkChange(); }

private:
    // Returns a copy, empty when there is no list, so callers need no null check.
    static std::vector<int> Ints(ListData<int>& list) {
        const auto* values = list.GetValues();
        return values ? *values : std::vector<int>{};
    }
    // Removes every occurrence, since `Remove` takes out one at a time; an id that is absent
    // leaves the list unmarked.
    static void Forget(ListData<int>& list, int id) {
        while (list.Contain(id)) list.Remove(id);
    }

    int IndexOf(int id) const {
        for (int i = 0; i < Count(); ++i) {
            if ((*this)[i].Id() == id) return i;
        }
        return -1;
    }
    /// The counter rises even when a freed id is taken.
    int NewId() {
        mLastItemId->SetValue(mLastItemId->Value() + 1);
        int id = mLastItemId->Value();
        if (mDeletedIds->Count() > 0) {
            // Takes the last freed id. With the counter at 5 and freed ids 2 and 4, the counter
            // becomes 6, the item gets 4, and 2 stays for the next one.
            id = (*mDeletedIds)[mDeletedIds->Count() - 1];
            mDeletedIds->RemoveAt(mDeletedIds->Count() - 1);
        }
        mBuzzIds->Add(id);
        return id;
    }
    // Exchange sort: each pass over `b` leaves the smallest remaining key there, or the largest
    // when `des` is set. Ascending, 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. Items with equal
    // keys may change their relative order.
    void SortBy(int (IInventoryItem::*key)() const, bool des) {
        for (int b = 0; b + 1 < Count(); ++b) {
            for (int i = b + 1; i < Count(); ++i) {
                const int at = ((*this)[i].*key)();
                const int base = ((*this)[b].*key)();
                // The strict comparison avoids swapping equal keys, and a list already in order is
                // never written to, so it is not marked changed.
                if (des ? base < at : at < base) {
                    T moved = (*this)[b];
                    Set(b, (*this)[i]);
                    Set(i, std::move(moved));
                }
            }
        }
    }

    std::shared_ptr<ListData<T>> mItems = std::make_shared<ListData<T>>(0, std::nullopt);
    std::shared_ptr<IntegerData> mLastItemId = std::make_shared<IntegerData>(1, 0);
    std::shared_ptr<ListData<int>> mDeletedIds = std::make_shared<ListData<int>>(2, std::nullopt);
    std::shared_ptr<ListData<int>> mBuzzIds = std::make_shared<ListData<int>>(3, std::nullopt);
};

}  // namespace cog
