<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>我的云盘</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>网络存储</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>同步与备份</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>暂无传输</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>附近的设备</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>从附近的设备接收文件</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>最近的传输</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>发送文件</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>选择文件或文件夹</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>在你的设备之间安全地共享文件。</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>上传到云盘</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>快速访问</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>无法打开该文件夹。</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>接收文件夹</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>正在传输</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>已暂停，正在重新连接</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>等待批准</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>请在同一网络中的浏览器里打开此链接。此窗口保持打开期间，链接一直有效。</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>请先选择要共享的文件。</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>此链接未加密。请仅在你信任的网络中使用。</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>添加消息</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>输入消息</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>查看消息</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>该消息已不可用。</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>说明</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>发送模式</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>通过链接共享</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>没有安装 Tandelo 的人也能在同一网络中用浏览器下载所选内容。</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>多个接收者</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>将相同的所选内容依次发送到多台设备。所选内容会保留。</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>单个接收者</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>发送到一台设备。传输完成后，所选内容将被清空。</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>剪贴板中没有可发送的文本。</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>文件数：{count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>全部移除</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>大小：{size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>所选内容过大。</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>应用安装包</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>选择文件</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>发送模式</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>你想发送什么？</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>无法添加共享的内容。</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>没有此类已接收的文件</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>正在等待文件</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>配对</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>找不到设备？请让对方设备停留在 Tandelo 界面，允许其访问本地网络，然后刷新。</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>此版本尚未启用设备发现功能。</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>请在连接到同一 Wi-Fi 网络的另一台设备上打开 Tandelo。</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>正在查找附近的设备…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>在附近的设备上显示为 {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>无法启动设备发现</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>请确认已允许 Tandelo 使用本地网络，然后重试。</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>未找到设备</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>还没有收藏的设备。</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>指纹</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>安全身份不可用</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>无法创建或读取此设备的安全密钥，因此无法在网络上公布此设备。</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>未连接到本地网络</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>请连接到与另一台设备相同的 Wi-Fi 或有线网络。使用热点也可以。</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>未配对</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>未知设备</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>身份不匹配</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>可连接</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>无法连接</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>本机</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>请比较两台设备上显示的指纹。只有完全相同时才可配对。</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>指纹一致，配对</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>已与 {name} 配对</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>正在等待此设备证明其身份…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>另一台设备可以扫描此二维码来验证此设备。</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>与 {name} 配对</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>取消配对</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>示例：{example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation># 编号</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>地址无效。</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>此地址上没有 Tandelo 设备响应。</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>本机：{addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>输入地址</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>你的 Wi-Fi 可能阻止了设备之间的通信（接入点隔离或客户端隔离）。请在路由器设置中关闭此功能；访客网络通常默认开启此功能。VPN 或防火墙也可能阻止 Tandelo（端口 {port}）。</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>设备之间无法相互发现或连接</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>请将所有设备连接到同一 Wi-Fi，在这些设备上保持 Tandelo 打开，并允许访问本地网络。你也可以输入另一台设备的地址。如果能够连接，请将其添加到收藏。</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>此设备找不到其他设备</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>故障排除</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>列表将被清空。已接收的文件仍保留在此设备上。</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>所有状态</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>接收</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>发送</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>向附近设备显示的名称</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>请输入有效的设备名称。</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>传输始终加密</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>无法使用此文件夹。请选择“下载”或“文档”中的文件夹。</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>帮助中心</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>邮件支持</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>使用条款</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo 不使用任何服务器。你的文件绝不会经过 Tandelo 的基础设施。</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>自动接受来自受信任设备的传输</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>来自已配对设备的文件将直接保存，无需询问。</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>暂停接收</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>所有传入的传输都会被拒绝。</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>动画</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>使用应用文件夹</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>使用“下载”文件夹</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>版本 {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>查看许可证</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>添加服务器</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>请先添加另一台服务器。</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>可添加 SMB 2/3、SFTP 或 HTTPS WebDAV 服务器。</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>添加服务器</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>服务器证书不受信任。</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>服务器证书已更改。请编辑该服务器并检查证书，然后再重新信任。</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>此设备无法验证该服务器。请将指纹与服务器上显示的指纹进行比较。只有此证书会被接受。</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>要信任此证书吗？</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>云盘文件夹</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>请先连接云盘账户。</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>连接名称</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>复制到服务器</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>你没有此文件夹或文件的访问权限。</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>查找服务器</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>编辑服务器</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>文件夹为空</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>无法完成该操作。</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>已验证的主机密钥 SHA256 指纹</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>保存前请与可信来源进行核对</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>来自云盘</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>主机名或 IP 地址</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>服务器身份（SSH 指纹）不匹配。请在连接前进行核实。</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>必须验证 HTTPS 证书。</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>文件未完整接收。请重试。</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>请检查名称、服务器、端口、共享或指纹。</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>选择 SSH 私钥</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>无法读取 SSH 密钥。请检查文件及其密码短语。</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>密钥密码短语（如有）</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH 密钥已就绪</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>新密码（留空则保持不变）</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>此网络中未发现任何 SMB 服务器。</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>未连接任何服务器</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>请输入密码。更改服务器或用户后需要重新输入密码。</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>要删除此已保存的连接吗？</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>根路径（可选）</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>已保存的服务器</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>搜索此服务器</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>部分文件夹未被搜索，因此结果可能不完整。</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB 服务器</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>必须提供 SSH 主机密钥指纹。</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB 共享</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 要求签名，但文件内容不加密。建议使用 SMB 3。</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>必须使用 SMB 3 加密和签名。</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>网络存储</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>信任</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>无法连接到服务器。请检查地址，并确认服务器已开启。</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>上一级</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>云盘账户</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>请先连接另一个云盘账户。</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>复制到云盘</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>下载/导出</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>文件操作</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>本地传输不可用。</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>该名称已被使用。</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>无法连接到云盘。请检查网络连接，然后重试。</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>此文件夹中没有文件。</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>未找到此账户的 OneDrive。请先用此账户登录一次 onedrive.live.com，然后重试。</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>此版本暂不支持与 {provider} 连接。</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>暂不可用</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>移除账户</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>从你的设备直接连接你自己的云存储，不经过任何 Tandelo 服务器。</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>发送到设备</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>会话已过期。请点击服务提供商卡片重新连接。</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>存储空间已满。</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>云盘传输</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>已用 {size}</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>应用打开时自动运行</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>自动同步仅在 Tandelo 打开时运行。接收方设备仍需批准。</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>已在运行中。</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>共享剪贴板</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>云盘</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>云盘文件夹 ID（留空 = 根目录）</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>个已复制</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>编辑同步配置</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>没有同步配置</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>请选择本地文件夹、NAS、云盘账户或手机相册。</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>未复制的文件</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>无法读取或写入某个文件。</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>文件夹路径（留空 = 根目录）</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>开始时间（0–23 时）</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>本地文件夹</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>正在等待连接充电器。</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>正在等待连接 Wi-Fi。</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>两个文件夹不能相互包含。</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>新建同步</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>新建同步配置</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>当前不在计划时段内。</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>所需的设备不在附近。</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>仅限已授权的照片和视频；绝不会从你的图库中删除。</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>请在系统设置中允许访问照片。</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>照片和视频</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>此文件夹存放着应用自身的数据，无法同步。</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>最近的同步</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>要删除此同步配置及其更改索引吗？文件将保留。</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>必需的附近设备指纹（可选）</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>立即运行</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>双向同步</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>结束时间（1–24 时）</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>请为源和目标选择不同的文件夹，并填写有效的时间。</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>个版本</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>仅限 Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>已添加的文件</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>任意时间</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>每天一次</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>备份位置</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>频率</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>每小时一次</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>上次备份</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>尚未备份</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>请先添加云盘账户或 NAS 服务器。</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>正在备份…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>请先选择要备份的内容和备份位置。</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>每 6 小时一次</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>在 Tandelo 打开时复制新的照片和视频。关闭此功能不会删除已有的备份。</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>时段</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>自动备份</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>备份内容</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>复制文件夹</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>此设备上的文件夹</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>文件夹已复制</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>没有已接收的文件</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>允许访问所有文件</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>以便也能发送 APK 和文档。Tandelo 只会读取这些文件。</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>请在电视的设置中开启：应用 &gt; 管理已安装的应用 &gt; Tandelo &gt; 权限。</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>这里没有可发送的内容。</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>此 Android 版本仅显示其他应用的照片、视频和音乐。</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>此电视上未找到照片、视频或音乐。</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>发送此文件夹</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>电视存储</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB 存储</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>系统文件选择器</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>使用所选内容</translation>
    </message>
</context>
</TS>
