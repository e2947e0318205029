#include "view/ersatzfenster.h"

TErsatzfenster::TErsatzfenster(int breite, int hoehe, int client_breite, int client_hoehe)
    : breite_(breite), hoehe_(hoehe), client_(client_breite, client_hoehe, QImage::Format_RGB32), canvas_(&client_)
{
    client_.fill(Qt::white);
}
