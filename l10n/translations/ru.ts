<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Мои облака</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Сетевые хранилища</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Синхронизация и резервные копии</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Передач пока нет</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Устройства поблизости</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Получить файлы с устройства поблизости</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Недавние передачи</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Отправить файлы</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Выбрать файлы или папку</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Безопасный обмен файлами между вашими устройствами.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Загрузить в облако</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Быстрый доступ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Не удалось открыть папку.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Папка полученных файлов</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Идёт передача</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Приостановлено — переподключение</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Ожидание подтверждения</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Откройте эту ссылку в браузере в той же сети. Она работает, пока это окно открыто.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Сначала выберите файлы, которыми хотите поделиться.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Ссылка не зашифрована. Используйте её только в доверенных сетях.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Добавить сообщение</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Введите сообщение</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Прочитать сообщение</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Сообщение больше недоступно.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Пояснение</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Режимы отправки</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Поделиться ссылкой</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Люди без Tandelo могут скачать выбранные файлы в браузере в той же сети.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Несколько получателей</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Отправляет выбранное на несколько устройств по очереди. Выбор сохраняется.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Один получатель</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Отправляет на одно устройство. Выбор очищается после завершения передачи.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>В буфере обмена нет текста для отправки.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Файлов: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Убрать все</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Размер: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Выбрано слишком много.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Пакет приложения</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Медиафайлы</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Режим отправки</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Что вы хотите отправить?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Не удалось добавить переданное содержимое.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Полученных файлов такого типа нет</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Ожидание файлов</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Сопрячь</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Не видите устройство? Откройте на нём Tandelo и не сворачивайте, разрешите доступ к локальной сети и обновите список.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Обнаружение устройств в этой версии пока недоступно.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Откройте Tandelo на другом устройстве, подключённом к той же сети Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Поиск устройств поблизости…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Устройства поблизости видят это устройство как {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Не удалось запустить обнаружение устройств</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Убедитесь, что приложению Tandelo разрешён доступ к локальной сети, и повторите попытку.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Избранных устройств пока нет.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Отпечаток</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Защищённый идентификатор недоступен</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Это устройство нельзя объявить в сети: не удалось создать или прочитать его ключ безопасности.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Нет подключения к локальной сети</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Подключитесь к той же сети Wi-Fi или проводной сети, что и другое устройство. Подойдёт и точка доступа.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Не сопряжено</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Неизвестное устройство</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Несовпадение идентификатора</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Доступно</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Недоступно</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Это устройство</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Сопряжено</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Сравните отпечатки на обоих устройствах. Выполняйте сопряжение, только если они совпадают.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Совпадают — сопрячь</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Сопряжено с {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Ожидание, пока это устройство подтвердит свою подлинность…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Другое устройство может отсканировать этот QR-код, чтобы проверить это устройство.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Сопряжение с {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Удалить сопряжение</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Пример: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Хештег</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Недопустимый адрес.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>По этому адресу не ответило ни одно устройство Tandelo.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Это устройство: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Ввести адрес</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Ваша сеть Wi-Fi может блокировать обмен данными между устройствами (изоляция точки доступа или клиентов). Отключите эту функцию в настройках роутера; в гостевых сетях она часто включена. Соединение также могут блокировать VPN или брандмауэр (порт {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Устройства не могут ни найти друг друга, ни подключиться друг к другу</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Подключите все устройства к одной сети Wi-Fi, не закрывайте на них Tandelo и разрешите доступ к локальной сети. Можно также ввести адрес другого устройства. Если это сработает, добавьте его в избранное.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Это устройство не находит другие устройства</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Список будет очищен. Полученные файлы останутся на этом устройстве.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Любой статус</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Входящие</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Исходящие</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Сменить папку</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Имя, которое видят устройства поблизости</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Введите допустимое имя устройства.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Передачи всегда зашифрованы</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Эту папку нельзя использовать. Выберите папку внутри «Загрузок» или «Документов».</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Справочный центр</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Поддержка по электронной почте</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Условия использования</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo не использует серверы. Ваши файлы никогда не проходят через инфраструктуру Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Автоматически принимать от доверенных устройств</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Файлы с сопряжённых устройств сохраняются без запроса.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Приостановить получение</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Все входящие передачи отклоняются.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Анимация</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Использовать папку приложения</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Использовать «Загрузки»</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Версия {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Просмотреть лицензии</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Сначала добавьте другой сервер.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Добавьте SMB 2/3, SFTP или HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Имя пользователя или пароль не приняты.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Сертификат сервера не является доверенным.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Сертификат сервера изменился. Измените параметры сервера и проверьте сертификат, прежде чем снова ему доверять.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Это устройство не может проверить сервер. Сравните отпечаток с отпечатком на вашем сервере. Будет приниматься только этот сертификат.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Доверять этому сертификату?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Папка в облаке</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Сначала подключите облачный аккаунт.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Имя подключения</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Копировать на сервер</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>У вас нет прав доступа к этой папке или файлу.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Найти серверы</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Изменить сервер</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Папка пуста</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Не удалось выполнить операцию.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Проверенный отпечаток SHA256 ключа хоста</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Перед сохранением сверьте его с надёжным источником</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Из облака</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Хост или IP-адрес</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Идентификатор сервера (отпечаток SSH) не совпадает. Проверьте его перед подключением.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Требуется проверка сертификата HTTPS.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Файл получен не полностью. Повторите попытку.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Проверьте имя, сервер, порт, общую папку или отпечаток.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Выбрать закрытый ключ SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Не удалось прочитать ключ SSH. Проверьте файл и его парольную фразу.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Парольная фраза ключа (если есть)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Ключ SSH готов</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Новый пароль (оставьте пустым, чтобы не менять)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>В этой сети не обнаружено серверов SMB.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Нет подключённых серверов</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Введите пароль. Он нужен снова, когда меняется сервер или пользователь.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Удалить это сохранённое подключение?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Корневой путь (необязательно)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Сохранённые серверы</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Поиск на этом сервере</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Поиск выполнен не во всех папках, поэтому часть результатов может отсутствовать.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Серверы SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Требуется отпечаток ключа хоста SSH.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Общая папка SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 требует подписывания; содержимое файлов не шифруется. Рекомендуется SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Требуются шифрование и подписывание SMB 3.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Сетевые хранилища</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Доверять</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Не удалось связаться с сервером. Проверьте адрес и убедитесь, что сервер включён.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Облачные аккаунты</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Сначала подключите другой облачный аккаунт.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Копировать в облако</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Скачать / экспортировать</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Действия с файлом</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Локальная передача недоступна.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Это имя уже используется.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Не удалось связаться с облаком. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>В этой папке нет файлов.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Для этого аккаунта не найден OneDrive. Один раз войдите с этим аккаунтом на onedrive.live.com и повторите попытку.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Подключение к {provider} в этой версии пока недоступно.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Пока недоступно</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Подключайте собственное облачное хранилище прямо со своего устройства. Серверы Tandelo в этом не участвуют.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Отправить на устройство</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Сеанс истёк. Нажмите на карточку поставщика, чтобы подключиться снова.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Хранилище заполнено.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Передача в облаке</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>Занято: {size}</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Автоматически, пока приложение открыто</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Автоматическая синхронизация работает, только пока приложение Tandelo открыто. Принимающие устройства по-прежнему должны давать согласие.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Уже выполняется.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Поделиться буфером обмена</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID облачной папки (пусто = корень)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>скопировано</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Изменить профиль синхронизации</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Нет профилей синхронизации</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Выберите локальную папку, NAS, облачный аккаунт или медиатеку телефона.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Не скопировано файлов</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Не удалось прочитать или записать файл.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Путь к папке (пусто = корень)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>С часа (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Локальная папка</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Ожидание подключения зарядного устройства.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Ожидание Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Папки не могут находиться одна внутри другой.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Новая синхронизация</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Новый профиль синхронизации</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Вне запланированных часов.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Нужного устройства нет рядом.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Только разрешённые фото и видео; из медиатеки ничего не удаляется.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Разрешите доступ к фото в настройках системы.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Фото и видео</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>В этой папке хранятся данные самого приложения, её нельзя синхронизировать.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Недавние синхронизации</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Удалить этот профиль синхронизации и его индекс изменений? Файлы останутся.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Отпечаток устройства, которое должно быть рядом (необязательно)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Запустить сейчас</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Двусторонняя синхронизация</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>До часа (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Выберите разные исходную и целевую папки и допустимые часы.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>версий</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Только Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Добавлено файлов</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>В любое время</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Раз в день</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Место резервного копирования</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Как часто</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Последнее резервное копирование</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Резервных копий пока нет</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Сначала добавьте облачный аккаунт или сервер NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Резервное копирование…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Сначала выберите, что и куда копировать.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Папка «Изображения»</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Копирует новые фото и видео, пока приложение Tandelo открыто. При отключении резервные копии сохраняются.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Время суток</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Автоматическое резервное копирование</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Раз в неделю</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Что копировать</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Копировать папку</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Папка на этом устройстве</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Папка скопирована</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Нет полученных файлов</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Разрешить доступ ко всем файлам</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Чтобы отправлять также APK-файлы и документы. Tandelo только читает их.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Включите это в настройках телевизора: Приложения &gt; Управление установленными приложениями &gt; Tandelo &gt; Разрешения.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Здесь нет ничего, что можно отправить.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>В этой версии Android видны только фото, видео и музыка из других приложений.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>На этом телевизоре не найдено ни фото, ни видео, ни музыки.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Отправить эту папку</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Память телевизора</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Системный выбор файлов</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Использовать выбранное</translation>
    </message>
</context>
</TS>
