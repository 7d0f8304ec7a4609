/*
 * Opens the database, reads the daily leucine once and hands back its value and message.
 */
#include "calc/allowance.h"

#include "db/db_routines.h"

AllowanceRead read_allowance() {
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {std::nullopt, message};
    auto read = db_routines::read_daily_leuc(*conn);
    return {read.value, read.message};
}
