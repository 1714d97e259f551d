/*
 * Each frame longer than Epsilon divides the movement since the last measured one by its duration;
 * shorter frames leave `lastValue` alone, so their movement counts later.
 */
#include "core/dev/Test.h"

HALVIK_REGISTER(Test)

void Test::Update()
{
    if (Time::Delta() < Epsilon)
        return;
    visual->SetLocalScale((position - lastValue) / Time::Delta());
    lastValue = position;
}
