#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "shell/state/cup_lists.h"

namespace kitchen::Icecream {

/// What the ice-cream scenes hand to each other: `stage().shared<GameData>()`. -1 is "none yet".
struct GameData : CupLists {
    /// The carousel's first panel, from 1.
    int selectedIceCream = -1;
    /// The recipe: 0 and then 1 fruit popsicle, 2 layered popsicle, 3 and 4 a cone of one or two balls, 5 the cup.
    int gameNo = -1;

    // Choices count from 1.
    int selectedJuiceNo = -1, selectedStickNo = -1, selectedChocolateNo = -1;
    Color selectedJuiceCol;
    int FruitsToCut = 2;
    /// In the order of cutting.
    std::array<int, 3> SlicedFruit{-1, -1, -1};

    /// Each ball's fruit, counted from 0.
    std::array<int, 3> iceCreamBallIndex{-1, -1, -1};
    int iceCramBallsServed = 0;

    std::shared_ptr<Texture> FinishedIceCreamTex;
    Sprite FinishedCupSprite;

    int mixerUnlocked = 1;
    std::array<int, 15> unlockedDecorationsFruits = alternatingFlags<15>(),
                        unlockedDecorationsCandies = unlockedDecorationsFruits,
                        unlockedDecorationsNuts = unlockedDecorationsFruits,
                        unlockedDecorationsPearls = unlockedDecorationsFruits;

    void Init(const Store& store) { GetAllData(store); }
    void GetAllData(const Store& store) {
        GetCupStickersList(store);
        GetCupPatternList(store);
        GetDecorationsFruitsList(store);
        GetDecorationsCandiesList(store);
        GetDecorationsNutsList(store);
        GetDecorationsPearlsList(store);
    }

    void GetDecorationsFruitsList(const Store& store) { loadFlags(store, "Data3", unlockedDecorationsFruits); }
    void GetDecorationsCandiesList(const Store& store) { loadFlags(store, "Data4", unlockedDecorationsCandies); }
    void GetDecorationsNutsList(const Store& store) { loadFlags(store, "Data7", unlockedDecorationsNuts); }
    void GetDecorationsPearlsList(const Store& store) { loadFlags(store, "Data8", unlockedDecorationsPearls); }
    void SetDecorationsFruitsList(Store& store) const { storeList(store, "Data3", unlockedDecorationsFruits, ','); }
    void SetDecorationsCandiesList(Store& store) const { storeList(store, "Data4", unlockedDecorationsCandies, ','); }
    void SetDecorationsNutsList(Store& store) const { storeList(store, "Data7", unlockedDecorationsNuts, ','); }
    void SetDecorationsPearlsList(Store& store) const { storeList(store, "Data8", unlockedDecorationsPearls, ','); }
};

} // namespace kitchen::Icecream
