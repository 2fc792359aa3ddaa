#pragma once
// Fonts carried inside the program. The Windows build embeds the Liberation
// fonts (Liberation Sans has Arial's metrics) in its resources, so that the
// pictures and the window have their fonts on any machine; the Linux build
// takes them from the system and embeds none.

// Registers every font found under the resource folder ":/pisma" with the
// running application (QGuiApplication must exist). Returns how many were
// registered: 0 when the program carries none.
int UcitajUgradjenaPisma();
