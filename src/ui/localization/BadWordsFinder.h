#pragma once

#include "engine/assets/Resources.h"

/// Keeps players' names clean. A forbidden word is found anywhere in a text, in any letter case, and also with repeated
/// letters or with digits, blanks and punctuation between them.
///
/// The list is shared by the process, and is empty until the component has been created. Main thread only.
class BadWordsFinder final : public Component {
public:
    static bool HasBadWord(std::string_view text);
    static std::string Censore(std::string_view text, std::string_view replaceWith);

    /// Replaces the list. Its words are made into matchers at the first text checked, or by Prepare.
    static void Initialize(const std::vector<std::string>& words);
    /// Every character of the word stands for itself. An empty word is ignored.
    static void AddBadWord(std::string_view badWord);
    /// Makes the list's matchers now, which takes tens of milliseconds, so that no screen waits for them later.
    static void Prepare();

private:
    void OnCreate() override;

    /// One word a line.
    Shared<TextAsset> badWords;
    HALVIK_FIELDS(BadWordsFinder, Component, badWords)
};
