// Peer of the headless run: a bare Qt program that opens the same kind of store and quits.
#include "json_storage/JsonStorage.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/bare/DBS/local/DB/";
    json_storage::JsonStorage storage(1);
    const bool opened = storage.open(folder);
    storage.close();
    QTimer::singleShot(0, &app, [&] { app.exit(opened ? 0 : 1); });
    return app.exec();
}
