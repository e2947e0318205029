#include "app/programmsymbol.h"

#include <QSize>
#include <QString>

// The resources of a static library are registered by hand, outside any namespace.
static void symbole_laden()
{
    Q_INIT_RESOURCE(symbol);
}

QIcon programmsymbol()
{
    symbole_laden();
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}
