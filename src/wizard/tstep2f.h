#pragma once

#include "db/query.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTableView;

namespace zarira {

class Messages;
class QueryTableModel;

// The table selection step: the user tables of the database, one to pick.
class TSTEP2F : public QDialog {
    Q_OBJECT
public:
    // Creating the window opens the table list; an error there is shown and the
    // window opens all the same, with an empty list.
    TSTEP2F(db::Connection& connection, Messages& messages, QWidget* parent = nullptr);

    QTableView* DBGrid1;
    QPushButton* Button1;  // 下一步
    QPushButton* Button2;  // 取消
    db::Query WORKQ;
    QueryTableModel* WORKQSRC;

    bool accepted = false;
    std::string chosenTableName;

    void formCreate();
    void button1Click();
    void button2Click();
};

}  // namespace zarira
