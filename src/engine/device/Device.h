#pragma once

#include <functional>
#include <string>
#include <vector>

inline namespace Engine {

/// The machine and its desktop. What the machine lacks does nothing. Main thread only.
namespace Device {

/// 32 hexadecimal digits, made at random once and kept in the home folder, with a checked copy in the data folder
/// beside the saved account; either mends the other. It logs the player in: never show it.
const std::string& Identifier();
/// Whether every copy of the identifier was lost while the data folder still held saved files. The identifier is then
/// a new one that is not kept, since it would log in to another account than the one saved: the game decides.
bool IsIdentifierLost();
/// Keeps a new identifier that was lost. False when it cannot be written.
bool KeepIdentifier();
std::string Model();
std::string OperatingSystem();
int SystemMemoryMegabytes();
int UsedMemoryMegabytes();

std::string Clipboard();
void SetClipboard(const std::string& text);
void KeepScreenAwake(bool isKept);
/// The vibrator is the motor of the first game controller that has one.
bool HasVibrator();
/// The strength runs from 0 to 1.
void Vibrate(int milliseconds, float strength = 0.7f);
void StopVibrating();

/// Opens an http, https or mailto link in the desktop's own program. False for any other, or when there is none.
bool OpenLink(const std::string& link);
bool ShowNotification(const std::string& title, const std::string& text);

/// Replaces the starting of desktop programs, for tests. It gets the program and its arguments.
void SetLauncher(std::function<bool(const std::vector<std::string>&)> launcher);

} // namespace Device
} // namespace Engine
