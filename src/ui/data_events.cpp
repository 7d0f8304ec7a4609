#include "ui/data_events.h"

DataEvents* dataEvents() {
    static DataEvents instance;
    return &instance;
}
