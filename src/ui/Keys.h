#pragma once

class QKeyEvent;

// The key that would close a window, which the designs' windows swallow.
bool isAltF4(const QKeyEvent& event);
// A key that types a character (Enter and Escape included), as a key-press handler of the designs sees them.
bool isCharacterKey(const QKeyEvent& event);
