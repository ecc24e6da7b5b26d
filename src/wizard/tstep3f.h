#pragma once

#include "db/query.h"
#include "model/field_descriptor_set.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTableView;

namespace zarira {

class DescriptorTableModel;
class Messages;

// The column selection step: the table's columns on the left (WT1), the chosen
// ones on the right (WT2).
class TSTEP3F : public QDialog {
    Q_OBJECT
public:
    TSTEP3F(db::Connection& connection, Messages& messages, QWidget* parent = nullptr);
    ~TSTEP3F() override;

    QTableView* DBGrid1;
    QTableView* DBGrid2;
    QPushButton* Button1;  // >>
    QPushButton* Button2;  // ->
    QPushButton* Button3;  // <-
    QPushButton* Button4;  // <<
    QPushButton* Button5;  // 下一步
    QPushButton* Button6;  // 取消
    db::Query WORKQ;
    FieldDescriptorSet WT1;
    FieldDescriptorSet WT2;
    DescriptorTableModel* DT1SRC;
    DescriptorTableModel* DT2SRC;

    std::string tableName;
    bool accepted = false;

    // Sets a grid column's width on both grids.
    void setGridColumnWidth(Column column, int width);

    void button1Click();
    void button2Click();
    void button3Click();
    void button4Click();
    void button5Click();
    void button6Click();

private:
    // Fills the target with every descriptor of the table, last column first.
    void refill(FieldDescriptorSet& target);
};

}  // namespace zarira
