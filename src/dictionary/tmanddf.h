#pragma once

#include "app/query_table_model.h"
#include "db/connection.h"
#include "db/query.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace zarira {
class Messages;
namespace settings {
class RegistryStore;
}
}  // namespace zarira

namespace zarira::dictionary {

// The dictionary editor: the database's tables on the left, the dictionary rows of
// the current one on the right; describes a table, clears its rows and edits one
// column's caption at a time. It works through a connection of its own.
// Creating it runs the start-up checks; when they fail, startupFailed() is true and
// the program is to end.
class TMANDDF : public QDialog {
    Q_OBJECT
public:
    TMANDDF(settings::RegistryStore& registry, Messages& messages, QWidget* parent = nullptr);

    bool startupFailed() const { return startupFailed_; }

    db::Connection ADOConnection1;
    db::Query WORKMAIN;  // the table list
    db::Query WORKDDQ;   // the column list of the table current in WORKMAIN
    db::Query WORKQ;     // statements that change the dictionary
    QueryTableModel WORKMAINSRC;
    QueryTableModel WORKDDQSRC;

    QTableView* DBGrid1;
    QTableView* DBGrid2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;

    // True while a caption is being edited; the editor's only state.
    bool editing = false;

    // Event handlers; the buttons and the two lists run them inside the standard
    // error display.
    void formCreate();
    void workmainsrcDataChange();
    void workddqsrcDataChange();
    void button1Click();  // "Add DD"
    void button2Click();  // "Clear DD"
    void button3Click();  // "Close"
    void button4Click();  // "Edit"
    void button5Click();  // "Apply"
    void button6Click();  // "Cancel"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void refreshDetail();

    settings::RegistryStore& registry_;
    Messages& messages_;
    bool startupFailed_ = false;
};

}  // namespace zarira::dictionary
