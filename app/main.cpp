#include <QApplication>

#include "app/module1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("CV612"));
    QApplication::setOrganizationName(QStringLiteral("CV612"));
    cv612::Main();
    return QApplication::exec();
}
