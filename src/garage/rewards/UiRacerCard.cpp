/*
 * Fills a car's card: the overload that takes an id finds the config and settles the count, then
 * passes both to the other, which writes the label, picture and colour fields.
 */
#include "garage/rewards/UiRacerCard.h"

#include "data/config/Tables.h"
#include "data/racers/RacerFactory.h"
#include "ui/localization/TextEx.h"

HALVIK_REGISTER(UiRacerCard)

UiRacerCard& UiRacerCard::Setup(int racerId, int count)
{
    const Ref<RacerConfig> config = RacerFactory::Racer::GetConfigOrStandIn(racerId);
    // The other overload shows its count as given, even 0.
    return Setup(*config, count > 0 ? count : config->CardCount());
}

UiRacerCard& UiRacerCard::Setup(const RacerConfig& config, int count)
{
    image->sprite = config.halfIcon;
    groupLabel->SetText(config.GroupIdLabel());
    TextEx::SetText(nameLabel, config.Name());
    if (countLabel)
        countLabel->SetFormatedText(count);
    for (const Ref<Graphic>& graphic : tinted)
        graphic->color = ClampedAt(groupColors, config.GroupId());
    return *this;
}
