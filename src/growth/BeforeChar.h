#pragma once

#include "engine/scene/Component.h"
#include "growth/HeroSheet.h"
#include "tables/CharInvenData.h"

namespace crownlane {

/// A stat card of a private copy of a hero, as it is or as it would become. Add it to the node of a `<statCard>`.
class BeforeChar : public Component {
public:
    void SetData(const CharInvenData& hero);
    /// Counts towards that experience total for about a second, as long as the card is shown.
    void UpdateExp(int exp);
    /// Previews the stars, frame and level cap of a higher grade.
    void UpdateGrade(int addGrade) const;
    void CloseWindow() const { m_Sheet.ClearModel(); }

private:
    void Awake() override;
    void Update() override;
    void ShowLevel(int grade) const;

    HeroSheet m_Sheet;
    CharInvenData m_CharInvenData;
    // Doubles, because a float cannot hold the totals of the last levels and would stop short of the cap.
    double m_DisplayExp = 0;
    double m_TargetExp = 0;
    /// Seconds since the count began, which is the share of the remaining distance that a frame covers.
    float p_lifetime = 0;
    int m_iDefaultExp = 0;
};

}  // namespace crownlane
