/*
 * Writes each stat into the row of the same index, as a number rounded down and as two shares of
 * the catalogue's best.
 */
#include "garage/showroom/UiRacerStats.h"

#include "garage/showroom/RacerStat.h"

HALVIK_REGISTER(UiRacerStats)

void UiRacerStats::Display(const RacerConfig& config, const RacerLevelData& levels)
{
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const RacerStat& stat = RacerStat::All[index];
        rows[index].label->SetFormatedText(stat.Value(config, stat.Level(levels)));
        rows[index].bar->fillAmount = stat.Share(config, stat.Level(levels));
        // Uses the car's own highest level: with a best of 200, a car at 100 that can reach 160
        // gets a bar of 0.5 and a potential of 0.8.
        rows[index].potential->fillAmount = stat.Share(config, config.MaxUpgradeLevel());
    }
}
