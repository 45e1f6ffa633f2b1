# The module's imports and exports carry one-letter names; its name section keeps the real ones.
# Give every import and export the name of the function (or the memory/table) it refers to.
s/^([[:space:]]*)\(import "[^"]*" "[^"]*" \(func \$([A-Za-z0-9_]+) /\1(import "env" "\2" (func $\2 /
s/^([[:space:]]*)\(export "[^"]*" \(func \$([A-Za-z0-9_]+)\)\)/\1(export "\2" (func $\2))/
s/^([[:space:]]*)\(export "[^"]*" \(memory 0\)\)/\1(export "memory" (memory 0))/
s/^([[:space:]]*)\(export "[^"]*" \(table 0\)\)/\1(export "table" (table 0))/
