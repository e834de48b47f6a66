/**
 * XVM boot file. The reference below names the main file of the active
 * configuration, relative to this folder. To switch to another configuration,
 * point the reference at its main file.
 * Загрузочный файл XVM: ссылка ниже указывает главный файл активной конфигурации.
 */

// A configuration that is no longer used / Старая конфигурация:
//${"old/@xvm.xc"}

${"default/@xvm.xc"}
