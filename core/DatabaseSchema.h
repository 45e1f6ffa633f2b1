#pragma once

class DatabaseStore;

// The store's tables and their upgrades from older files.
class DatabaseSchema
{
public:
    // Creates the tables, upgrades older ones and reads the settings; false when the file was
    // held and this is still to do.
    static bool bringUpToDate(DatabaseStore &store);
};
