<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Мої хмари</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Вхідні</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Мережеві сховища</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Синхронізація та резервні копії</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Передавань ще немає</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Пристрої поблизу</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Отримати</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Отримати файли з пристрою поблизу</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Останні передавання</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Надіслати файли</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Вибрати файли або папку</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Безпечний обмін файлами між вашими пристроями.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Вивантажити в хмару</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Вітаємо</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Швидкий доступ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Не вдалося відкрити папку.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Папка отриманих файлів</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Триває передавання</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Призупинено — повторне підключення</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Очікування підтвердження</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Відхилити</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Відхилено</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Відкрийте це посилання в браузері в тій самій мережі. Воно працює, доки це вікно відкрите.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Спершу виберіть файли, якими хочете поділитися.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Посилання не зашифроване. Використовуйте його лише в мережах, яким довіряєте.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Додати повідомлення</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Напишіть повідомлення</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Прочитати повідомлення</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Повідомлення більше недоступне.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Пояснення</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Режими надсилання</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Поділитися посиланням</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Люди без Tandelo можуть завантажити вибрані файли в браузері в тій самій мережі.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Кілька одержувачів</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Надсилає вибране на кілька пристроїв по черзі. Вибір зберігається.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Один одержувач</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Надсилає на один пристрій. Після завершення передавання вибір очищується.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>У буфері обміну немає тексту для надсилання.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Файлів: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Прибрати все</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Розмір: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Вибрано забагато.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Пакет застосунку</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Вибрати файли</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Вибрати папку</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Медіафайли</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Режим надсилання</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Що ви хочете надіслати?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Не вдалося додати переданий вміст.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Отриманих файлів цього типу немає</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Очікування файлів</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Сполучити</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Не бачите пристрою? Відкрийте на ньому Tandelo й не згортайте, дозвольте доступ до локальної мережі та оновіть список.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Виявлення пристроїв у цій версії ще недоступне.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Відкрийте Tandelo на іншому пристрої, підключеному до тієї самої мережі Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Пошук пристроїв поблизу…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Пристрої поблизу бачать цей пристрій як {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Не вдалося запустити виявлення пристроїв</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Переконайтеся, що застосунку Tandelo дозволено доступ до локальної мережі, і спробуйте ще раз.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Пристроїв не знайдено</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Обраних пристроїв ще немає.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Відбиток</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Захищений ідентифікатор недоступний</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Цей пристрій не можна оголосити в мережі: не вдалося створити або прочитати його ключ безпеки.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Немає підключення до локальної мережі</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Підключіться до тієї самої мережі Wi-Fi або дротової мережі, що й інший пристрій. Точка доступу теж підійде.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Не сполучено</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Невідомий пристрій</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Перевірка…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Ідентифікатор не збігається</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Доступний</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Недоступний</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Цей пристрій</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Сполучено</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Порівняйте відбитки на обох пристроях. Сполучайте, лише якщо вони однакові.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Збігаються — сполучити</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Сполучено з {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Очікування, поки цей пристрій підтвердить свою автентичність…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Інший пристрій може відсканувати цей QR-код, щоб перевірити цей пристрій.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Сполучення з {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Скасувати сполучення</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Приклад: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Хештег</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Недійсна адреса.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>За цією адресою не відповів жоден пристрій Tandelo.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Цей пристрій: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP-адреса</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Ввести адресу</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Ваша мережа Wi-Fi може блокувати обмін даними між пристроями (ізоляція точки доступу або клієнтів). Вимкніть цю функцію в налаштуваннях роутера; у гостьових мережах вона часто ввімкнена. З’єднання також можуть блокувати VPN або брандмауер (порт {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Пристрої не можуть ні знайти одне одного, ні з’єднатися</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Підключіть усі пристрої до однієї мережі Wi-Fi, не закривайте на них Tandelo і дозвольте доступ до локальної мережі. Можна також ввести адресу іншого пристрою. Якщо це спрацює, додайте його до обраного.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Цей пристрій не знаходить інших пристроїв</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Усунення несправностей</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Очистити історію</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Список буде очищено. Отримані файли залишаться на цьому пристрої.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Будь-який стан</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Вхідні</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Вихідні</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Змінити папку</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Назва, яку бачать пристрої поблизу</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Введіть дійсну назву пристрою.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Передавання завжди зашифровані</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Цю папку не можна використати. Виберіть папку всередині «Завантажень» або «Документів».</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Довідковий центр</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Підтримка електронною поштою</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Умови використання</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo не використовує серверів. Ваші файли ніколи не проходять через інфраструктуру Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Автоматично приймати від довірених пристроїв</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Файли зі сполучених пристроїв зберігаються без запиту.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Призупинити отримання</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Усі вхідні передавання відхиляються.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Анімація</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Конфіденційність</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Використовувати папку застосунку</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Використовувати «Завантаження»</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Версія {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Переглянути ліцензії</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Додати сервер</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Спершу додайте інший сервер.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Додайте SMB 2/3, SFTP або HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Додати сервер</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Ім’я користувача або пароль не прийнято.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Сертифікат сервера не є довіреним.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Сертифікат сервера змінився. Змініть параметри сервера й перевірте сертифікат, перш ніж знову йому довіряти.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Цей пристрій не може перевірити сервер. Порівняйте відбиток із відбитком на вашому сервері. Прийматиметься лише цей сертифікат.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Довіряти цьому сертифікату?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Папка в хмарі</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Спершу підключіть хмарний обліковий запис.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Назва підключення</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Копіювати на сервер</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>У вас немає дозволу на доступ до цієї папки або файлу.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Знайти сервери</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Змінити сервер</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Папка порожня</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Не вдалося виконати операцію.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Перевірений відбиток SHA256 ключа хоста</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Перед збереженням звірте його з надійним джерелом</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>З хмари</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Хост або IP-адреса</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Ідентифікатор сервера (відбиток SSH) не збігається. Перевірте його перед підключенням.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Потрібна перевірка сертифіката HTTPS.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Файл надійшов не повністю. Спробуйте ще раз.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Перевірте назву, сервер, порт, спільну папку або відбиток.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Вибрати закритий ключ SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Не вдалося прочитати ключ SSH. Перевірте файл і його парольну фразу.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Парольна фраза ключа (якщо є)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Ключ SSH готовий</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Новий пароль (залиште порожнім, щоб не змінювати)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>У цій мережі не виявлено серверів SMB.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Немає підключених серверів</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Введіть пароль. Він потрібен знову, коли змінюється сервер або користувач.</translation>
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
        <translation>Видалити</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Видалити це збережене підключення?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Кореневий шлях (необов’язково)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Збережені сервери</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Пошук на цьому сервері</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Пошук виконано не в усіх папках, тому частини результатів може бракувати.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Сервери SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Потрібен відбиток ключа хоста SSH.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Спільна папка SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 вимагає підписування; вміст файлів не шифрується. Рекомендовано SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Потрібні шифрування й підписування SMB 3.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Мережеві сховища</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Довіряти</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Не вдалося зв’язатися із сервером. Перевірте адресу та переконайтеся, що сервер увімкнено.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Хмарні облікові записи</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Спершу підключіть інший хмарний обліковий запис.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Копіювати в хмару</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Завантажити / експортувати</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Дії з файлом</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Локальне передавання недоступне.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Ця назва вже використовується.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Не вдалося зв’язатися з хмарою. Перевірте підключення та спробуйте ще раз.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Нова папка</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>У цій папці немає файлів.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Для цього облікового запису не знайдено OneDrive. Один раз увійдіть із цим обліковим записом на onedrive.live.com і спробуйте ще раз.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Підключення до {provider} у цій версії ще недоступне.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Ще недоступно</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Видалити обліковий запис</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Підключайте власне хмарне сховище безпосередньо зі свого пристрою. Сервери Tandelo в цьому не беруть участі.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Надіслати на пристрій</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Термін дії сеансу минув. Натисніть картку постачальника, щоб підключитися знову.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Сховище заповнене.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Передавання в хмарі</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>Зайнято: {size}</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Автоматично, поки застосунок відкритий</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Автоматична синхронізація працює, лише поки застосунок Tandelo відкритий. Пристрої-одержувачі однаково мають давати згоду.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Уже виконується.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Вибрати папку</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Поділитися буфером обміну</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Хмара</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID хмарної папки (порожньо = корінь)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>скопійовано</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Змінити профіль синхронізації</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Немає профілів синхронізації</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Виберіть локальну папку, NAS, хмарний обліковий запис або медіатеку телефона.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Не скопійовано файлів</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Не вдалося прочитати або записати файл.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Шлях до папки (порожньо = корінь)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>З години (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Локальна папка</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Очікування підключення зарядного пристрою.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Очікування Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Папки не можуть міститися одна в одній.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Нова синхронізація</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Новий профіль синхронізації</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Поза запланованими годинами.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Потрібного пристрою немає поблизу.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Лише дозволені фото й відео; з медіатеки нічого не видаляється.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Дозвольте доступ до фото в налаштуваннях системи.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Фото й відео</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>У цій папці зберігаються дані самого застосунку, її не можна синхронізувати.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Останні синхронізації</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Видалити цей профіль синхронізації та його індекс змін? Файли залишаться.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Відбиток пристрою, який має бути поблизу (необов’язково)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Запустити зараз</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Призначення</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Двостороння синхронізація</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>До години (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Виберіть різні вихідну й цільову папки та допустимі години.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>версій</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Лише Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Додано файлів</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Будь-коли</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Раз на день</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Місце резервного копіювання</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Як часто</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Щогодини</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Останнє резервне копіювання</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Резервних копій ще немає</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Спершу додайте хмарний обліковий запис або сервер NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Резервне копіювання…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Спершу виберіть, що й куди копіювати.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Кожні 6 годин</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Папка «Зображення»</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Копіює нові фото й відео, поки застосунок Tandelo відкритий. Після вимкнення резервні копії зберігаються.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Час доби</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Автоматичне резервне копіювання</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Раз на тиждень</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Що копіювати</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Копіювати папку</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Папка на цьому пристрої</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Папку скопійовано</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Копіювати в</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Немає отриманих файлів</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Дозволити доступ до всіх файлів</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Щоб надсилати також APK-файли й документи. Tandelo лише читає їх.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Увімкніть це в налаштуваннях телевізора: Застосунки &gt; Керування встановленими застосунками &gt; Tandelo &gt; Дозволи.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Тут немає нічого, що можна надіслати.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>У цій версії Android видно лише фото, відео й музику з інших застосунків.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>На цьому телевізорі не знайдено фото, відео чи музики.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Надіслати цю папку</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Пам’ять телевізора</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB-накопичувач</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Системний вибір файлів</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Використати вибране</translation>
    </message>
</context>
</TS>
