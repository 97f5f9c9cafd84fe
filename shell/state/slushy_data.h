/*
 * Carries one slushy from scene to scene, together with the container levels and availability
 * lists that outlast it in the store. Init reads all of those lists, while each setter writes just
 * one, so a change is kept only if its own setter is called. ResetSlushImages clears the run and
 * leaves the lists alone.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "shell/state/cup_lists.h"

namespace kitchen::Frostwick {

/// What the slushy scenes hand to each other: `stage().shared<GameData>()`.
struct GameData : CupLists {
    // Used for the starting value and for the reset, so a new record and a cleared one agree.
    static constexpr Color noFlavorColor{0, 0.8f, 0, 1};

    Sprite FinishedCupSprite;
    std::shared_ptr<Texture> FinishedSlushSprite;

    /// The child is on the road that refills a container.
    bool bFillFlavor = false;
    /// The container, 1 to 10.
    int selectedFlavor = -1;
    int selectedMold = 0;
    Color selectedFlavorColor = noFlavorColor;

    // What is in the cup, kept during that detour.
    std::shared_ptr<Texture> SlushImage;
    int SlushFillQuantity = 0;
    Color SlushLastUsedColor{0, 0, 0, 0};

    Vec2 strawImgSize{200, 1000}, strawImgPos{};
    int strawImgIndex = 0;

    /// Each container's level, from 0 (empty) to 99 (full).
    std::array<int, 10> FlavorsContainersList{99, 0, 0, 0, 50, 99, 99, 99, 0, 0};
    std::array<int, 15> unlockedSlushDecorationsFruits = alternatingFlags<15>(),
                        unlockedSlushDecorationsCandies = unlockedSlushDecorationsFruits;

    // Loading replaces the starting values above: with no levels in the store, all ten containers
    // end up at 0.
    void Init(const Store& store) { GetAllData(store); }
    void GetAllData(const Store& store) {
        GetFlavorsContainersList(store);
        GetCupStickersList(store);
        GetCupPatternList(store);
        GetSlushDecorationsFruitsList(store);
        GetSlushDecorationsCandiesList(store);
    }

    void GetFlavorsContainersList(const Store& store) { loadLevels(store, "Data2", FlavorsContainersList); }
    void GetSlushDecorationsFruitsList(const Store& store) {
        loadFlags(store, "Data3", unlockedSlushDecorationsFruits);
    }
    void GetSlushDecorationsCandiesList(const Store& store) {
        loadFlags(store, "Data4", unlockedSlushDecorationsCandies);
    }
    // The separator must match the one loadLevels splits at. With commas, "99,50," would come back
    // as a single part that is not a number, and so as one empty container.
    void SetFlavorsContainersList(Store& store) const { storeList(store, "Data2", FlavorsContainersList, ';'); }
    void SetSlushDecorationsFruitsList(Store& store) const {
        storeList(store, "Data3", unlockedSlushDecorationsFruits, ',');
    }
    void SetSlushDecorationsCandiesList(Store& store) const {
        storeList(store, "Data4", unlockedSlushDecorationsCandies, ',');
    }

    /// Ends a run.
    void ResetSlushImages() {
        SlushFillQuantity = 0;
        // Gives up only this record's share of the textures; one that is held elsewhere lives on.
        SlushImage = FinishedSlushSprite = nullptr;
        FinishedCupSprite = {};
        bFillFlavor = false;
        selectedFlavor = -1;
        selectedMold = 0;
        selectedFlavorColor = noFlavorColor;
        SlushLastUsedColor = white;
    }
};

} // namespace kitchen::Frostwick
