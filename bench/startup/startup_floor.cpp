// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: a bare Qt Widgets main window with
// a few line edits, started the same way as the program.
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    auto* central = new QWidget(&window);
    auto* form = new QFormLayout(central);
    for (const char* label : {"Red", "Green", "Blue", "Hex"})
        form->addRow(label, new QLineEdit(central));
    window.setCentralWidget(central);
    window.show();
    return app.exec();
}
