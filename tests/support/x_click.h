#pragma once
#include <QPoint>

// A left click at a screen position through the X server, as a real mouse
// gives it: motion, press, release. The server has taken all three when this
// returns; the toolkit sees them at its next event processing.
void xClick(QPoint screen);

// Where the X pointer is now, read back from the server.
QPoint xPointer();
