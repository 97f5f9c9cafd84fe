#pragma once

#include "engine/render/texture.h"
#include "games/slushy/flavors/slushy_flavors_slider.h"

namespace kitchen::Frostwick {

/// Paints the slush that rises in the cup, a band for each step, so that flavours make layers that blend.
class FillCup final : public GameComponent {
public:
    FillCup();

    /// By container, from 0.
    std::vector<Color> FlavorColors;
    Ref<Image> SlushyImage, CupFront;
    /// The grey slush of the whole cup, at least 256 rows high, and the picture whose alpha shapes one band.
    Art SlushiFillBW, AddSlushiAlpha;
    /// The slush in the jug that refills a container, and the slush that runs from it.
    Ref<Image> BlenderFill, BlenderSplash;
    Ref<SlushyFlavorsSlider> slushyFlavorSlider;

    /// Pouring, and the colour that is poured.
    bool bAddSlushy = false;
    Color addColor;
    /// Steps done, and the steps of a full cup.
    int fillQuantity = 0, maxFillQuantity = 256;

    /// Keeps the cup's content in the record while the child is away refilling a container.
    void SaveSlushFillData();

private:
    static constexpr float stepsPerSecond = 25;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void StartFillingCup(int colorIndex);
    void StopFillingCup();
    void SetColor(int index);
    void AddSlushy();
    /// A change of flavour takes as many steps as a band has rows.
    Color blendedColor() const;
    GameData& record() const { return stage().shared<GameData>(); }

    std::shared_ptr<Texture> texture;
    std::optional<Texture> grey_;
    /// The band's alpha, row by row from the bottom.
    std::vector<float> pixelsAdd;
    IVec2 bandSize_{};
    /// Where the present blend began, and the tint of the last step.
    Color addColorOld, tmpCol;
    int colorChangePlace = 0;
    /// Rows per step.
    int fillStep = 1;
    /// The steps whose time has come.
    float fillQuantityTmp = 0;
};

} // namespace kitchen::Frostwick
