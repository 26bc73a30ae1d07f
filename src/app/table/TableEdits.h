#pragma once
// Whether the user has edited the distribution table by hand since the
// program last wrote it into the grid or the table was saved: the class
// value and frequency cells of the table's rows, the texts that the table
// save writes. Such edits are typed data, and the question before they are
// thrown away names them.
#include "session/Stage.h"

#include <QMetaObject>

class TSession;
class TStringGrid;

class TTableEdits : public TSessionListener {
public:
    TTableEdits(const TSession& session, TStringGrid& grid);
    ~TTableEdits() override;
    TTableEdits(const TTableEdits&) = delete;
    TTableEdits& operator=(const TTableEdits&) = delete;

    bool Edited() const { return edited_; }
    // The table save wrote the grid as it stands.
    void Saved() { edited_ = false; }

    // Every stage that writes the grid's rows anew.
    void StageReached(TStage stage) override;

private:
    const TSession& session_;
    QMetaObject::Connection cellEdits_;
    bool edited_ = false;
};
