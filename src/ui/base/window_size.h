#pragma once
// The main window's design size: the size it opens at the first time, and the reference the dialogs
// scale their fonts by.
inline constexpr int kMainWindowDesignWidth = 1024;
inline constexpr int kMainWindowDesignHeight = 720;
